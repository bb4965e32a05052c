/*
 * Turns a direction into a grid offset, an angle or another direction. All but the offset are
 * arithmetic on the enum's value, so they depend on the enumerators being numbered 0 to 3 in
 * turning order.
 */
#include "match/model/DirectionExtensions.h"

#include <stdexcept>
#include <string>

namespace Velmoran::Game::Match::DirectionExtensions {

namespace {
int Value(Direction d) { return static_cast<int>(d); }
}  // namespace

Offset GetOffset(Direction target) {
    switch (target) {
        case Direction::RIGHT: return {1, 0};
        case Direction::UP: return {0, 1};
        case Direction::LEFT: return {-1, 0};
        case Direction::DOWN: return {0, -1};
    }
    throw std::invalid_argument("Invalid value = '" + std::to_string(Value(target)) + "' (Parameter 'target')");
}

float GetAngle(Direction target) { return static_cast<float>(Value(target)) * 90.0f; }

Direction Next(Direction target) { return static_cast<Direction>((Value(target) + 1) % 4); }

// Two quarter turns, wrapped: value 3 gives (3 + 2) % 4 = 1.
Direction Reverse(Direction target) { return static_cast<Direction>((Value(target) + 2) % 4); }

}  // namespace Velmoran::Game::Match::DirectionExtensions
