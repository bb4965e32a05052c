/*
 * Attaches the glint components by what the item is at the time of the call, with the sweep
 * ordered one above the blocker so its light passes over that too.
 */
#include "match/view/ItemGlints.h"

#include "match/view/GlintSweep.h"
#include "match/view/RippleGlintActivator.h"
#include "match/view/ViewSprites.h"

namespace Velmoran::Game::Match {

void AddItemGlints(Engine::GameObject& itemObject, const Board& board, ItemHandle handle, const FieldItem& item) {
    itemObject.AddComponent<RippleGlintActivator>().Configure(board, handle);
    if (item.HasPowerup()) itemObject.AddComponent<GlintSweep>()._sortingOrder = BoardOrder::ItemBlocker + 1;
}

}  // namespace Velmoran::Game::Match
