#pragma once
#include <set>
#include <string>

namespace Velmoran::Game::UI {

// The icon templates of the goal items ("Prefabs/Level/ItemIcons/<id>") that
// the goal rows of the level windows show: a picture of the item. Every goal
// of the definitions' levels gets one; a document that cannot be read is
// logged and leaves the goals without icons.
void RegisterItemIconTemplates();
void RegisterItemIconTemplates(const std::set<std::string>& ids);

}  // namespace Velmoran::Game::UI
