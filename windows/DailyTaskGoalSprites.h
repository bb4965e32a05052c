#pragma once
#include <map>
#include <memory>
#include <string>

#include "windows/IconsConfig.h"

namespace Velmoran::Game::UI {

// The picture of each daily-task goal id ("BOMB", "ROCKET" for both rockets,
// "apple", ...): the one the level's goals panel shows for the same goal, so
// a task's goal looks as it does on the board. The items come from the
// loaded definitions.
std::map<std::string, std::string> DailyTaskGoalSprites();
// The same pictures as a catalogue by lower-case goal id ("bomb", "apple").
std::shared_ptr<const IconsConfig> DailyItemIconsConfig();

}  // namespace Velmoran::Game::UI
