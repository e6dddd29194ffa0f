#pragma once

#include "Answer.h"
#include "ChatStore.h"

// The conversation that explores an answer of a look further.
namespace DeeperMeaning {

ChatStore::Focus focus(const Answer &answer);

} // namespace DeeperMeaning
