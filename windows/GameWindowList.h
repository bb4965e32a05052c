#pragma once

namespace Velmoran::Game::UI {

// Registers the game's 39 window templates (beside them the dimming
// background and the goal items' icons) with the resources and the window
// manager, with the windows kept alive and those the map and the level
// preload. The templates belong to the engine, so call
// it once per engine; the manager keeps its registrations for the process.
void RegisterGameWindows();

}  // namespace Velmoran::Game::UI
