#pragma once
#include "windows/MapTasksWindow.h"
#include "windows/NotEnoughtStarsWindow.h"
#include "windows/WindowTemplate.h"

// What the windows of the map's tasks show beyond their panel and title.
namespace Velmoran::Game::UI {

// The list of task rows (each with its active and completed face), the exit
// button, the end-of-tasks text, the tutorial arrow and the flying star.
void SetUpMapTasks(WindowTemplateParts& parts, MapTasksWindow& window);
// A message and the button "play".
void SetUpNotEnoughtStars(WindowTemplateParts& parts, NotEnoughtStarsWindow& window);

}  // namespace Velmoran::Game::UI
