#pragma once

#include "Page.h"

#include <QUrl>

#include <optional>

// The home-window page this subsystem draws: the root view loads the chat page with its page model as `chat`,
// the thread list as `threads` and the transcript as `transcript`.
namespace ChatPages {

// The chat page's view for Page::Id::Chat; none for the other pages.
std::optional<QUrl> view(Page::Id page);
// The talk bar under the other pages, built with its bar model as `bar`.
std::optional<QUrl> talkBar();

} // namespace ChatPages
