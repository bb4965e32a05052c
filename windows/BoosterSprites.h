#pragma once
#include <string>

#include "common/BoosterName.h"

namespace Velmoran::Game::UI {

// A start-up booster's picture: the powerup it puts on the board.
std::string BoosterSprite(State::BoosterName name);

}  // namespace Velmoran::Game::UI
