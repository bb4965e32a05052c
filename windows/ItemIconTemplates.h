#pragma once

namespace Velmoran::Game::UI {

// The icon templates of the goal items ("Prefabs/Level/ItemIcons/<id>") that
// the goal rows of the level windows show: the picture the level's own goals
// panel shows for the goal. Every goal of the definitions' levels gets one; a
// document that cannot be read is logged and leaves the goals without icons.
void RegisterItemIconTemplates();

}  // namespace Velmoran::Game::UI
