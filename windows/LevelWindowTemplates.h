#pragma once
#include "windows/StartLevelWindow.h"
#include "windows/WindowTemplate.h"

// What the level-flow windows show beyond their panel, title and buttons.
namespace Velmoran::Game::UI {

void SetUpStartLevel(WindowTemplateParts& parts, StartLevelWindow& window);

}  // namespace Velmoran::Game::UI
