#pragma once
#include <array>

#include "match/model/Offset.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match::DirectionExtensions {

// RIGHT (1, 0), UP (0, 1), LEFT (-1, 0), DOWN (0, -1); any other value
// throws std::invalid_argument "Invalid value = '<value>'" about "target".
Offset GetOffset(Direction target);
// target x 90 degrees.
float GetAngle(Direction target);
// A quarter turn counter-clockwise: RIGHT, UP, LEFT, DOWN, RIGHT.
Direction Next(Direction target);
Direction Reverse(Direction target);

// The order in which every search that tries all four directions tries them.
inline constexpr std::array<Direction, 4> AllDirections{Direction::RIGHT, Direction::UP, Direction::LEFT,
                                                        Direction::DOWN};

}  // namespace Velmoran::Game::Match::DirectionExtensions
