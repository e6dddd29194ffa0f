#pragma once

#include "ChatBarModel.h"
#include "ChatPageParts.h"
#include "PageView.h"

// The home-window views this subsystem draws, each with the view model it is built with.
namespace ChatPages {

// The chat page, for Page::Id::Chat.
PageView<ChatPageParts> page();
// The talk bar under the other pages.
PageView<ChatBarModel> talkBar();

} // namespace ChatPages
