#pragma once
#include <string>
#include <vector>

#include "match/model/Board.h"

namespace Testing {

using Grid = std::vector<std::string>;

// The letter of an item kind's name; '?' for a kind it does not know.
using ItemLetter = char (*)(const std::string& name);

// The board's items as text, top row first, one character per frame
// position: '#' a hole, '.' an empty cell, else the item's letter.
Grid BoardText(const Velmoran::Game::Match::Board& board, ItemLetter letter);

// The letters of the shipped levels' items: A apple, P pumpkin, G agaric,
// B blackberry, R raspberry, K cake, W yarn ball, Z tied yarn ball, b bomb,
// h rocket_h, v rocket_v, t bat, l lamp.
char ShippedItemChar(const std::string& name);

// The lines of a grid, each ended by a newline.
std::string Joined(const Grid& grid);

}  // namespace Testing
