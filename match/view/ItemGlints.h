#pragma once
#include "match/model/Board.h"
#include "match/model/FieldItem.h"
#include "match/model/ItemHandle.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Match {

// The glints an item's picture carries: every item bobs towards its fall,
// and a powerup is swept by a band of light as well.
void AddItemGlints(Engine::GameObject& itemObject, const Board& board, ItemHandle handle, const FieldItem& item);

}  // namespace Velmoran::Game::Match
