#pragma once
#include <map>
#include <string>

namespace Velmoran::Game::UI {

// The picture of each daily-task goal id: the powerups by kind ("ROCKET"
// for both rockets) and the items by their lower-case ids.
const std::map<std::string, std::string>& DailyTaskGoalSprites();

}  // namespace Velmoran::Game::UI
