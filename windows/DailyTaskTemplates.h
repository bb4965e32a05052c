#pragma once
#include "windows/DailyTaskWindow.h"
#include "windows/WindowTemplate.h"

// What the daily task window shows beyond its panel and title.
namespace Velmoran::Game::UI {

// The task's face (plate, corner, goal icon, description, progress bar),
// its gold, the time left with the clock, and the get button ("claim").
void SetUpDailyTask(WindowTemplateParts& parts, DailyTaskWindow& window);

}  // namespace Velmoran::Game::UI
