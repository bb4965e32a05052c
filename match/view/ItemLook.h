#pragma once
#include <string>
#include <string_view>

#include "match/model/Board.h"
#include "match/model/FieldItem.h"

namespace Velmoran::Game::Match::ItemLook {

// The sprite of a field item's body: its kind's name ("items/apple", "items/bomb").
std::string BodySprite(const Board& board, const FieldItem& item);
// The sprite over an item that carries a blocker; empty without one.
std::string BlockerSprite(const Board& board, const FieldItem& item);
// The icon of a goal slot: an item's or powerup's body, or a blocker's plate.
std::string GoalIconSprite(const Board& board, std::string_view goalId);

}  // namespace Velmoran::Game::Match::ItemLook
