#pragma once
#include <string>

#include "state/defs/economy/RewardType.h"

namespace Velmoran::Game::UI {

// A reward's count as the windows show it: hours or minutes of an unlimited
// period in the current language, "+N" gold, "xN" of anything else.
std::string RewardCountText(Rewards::RewardType type, int count);
// The id of an item or goal in lower case, as its picture is named.
std::string LowerCase(std::string text);

}  // namespace Velmoran::Game::UI
