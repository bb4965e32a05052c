#pragma once
#include <string>
#include <string_view>

#include "match/model/Board.h"
#include "match/model/FieldItem.h"
#include "match/model/ItemKinds.h"

namespace Velmoran::Game::Match::ItemLook {

// The sprite of a field item's body: its kind's name ("items/apple", "items/bomb").
std::string BodySprite(const Board& board, const FieldItem& item);
// The sprite over an item that carries a blocker; empty without one.
std::string BlockerSprite(const Board& board, const FieldItem& item);
// The icon of a goal, on the board's panel and in every window alike: an
// item's or powerup's body, or a blocker's plate.
std::string GoalIconSprite(const ItemKinds& kinds, std::string_view goalId);

}  // namespace Velmoran::Game::Match::ItemLook
