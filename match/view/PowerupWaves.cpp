/*
 * Turns lists of cell offsets into waves through ExplosionWave::Around. Each wave is a static
 * built on the first call of the function that holds it, so later calls hand out a reference to
 * the same object and callers may keep it. A kind or combo without a wave gets one shared
 * default-made wave, so there is no null to check for.
 */
#include "match/view/PowerupWaves.h"

#include <cstdlib>
#include <vector>

namespace Velmoran::Game::Match::PowerupWaves {

using State::Common::PositionInfo;

namespace {

// Offsets run from -12 to 12, so a line has 25 cells and still reaches 12 cells inward from a cell
// at the board's edge.
constexpr int kLineReach = 12;

using Shape = std::vector<PositionInfo>;

Shape& AddLine(Shape& shape, bool horizontal, int offset) {
    for (int along = -kLineReach; along <= kLineReach; ++along)
        shape.push_back(horizontal ? PositionInfo{along, offset} : PositionInfo{offset, along});
    return shape;
}

// `square` bounds each axis and `reach` bounds the two distances added together. Diamond(2, 3) is
// a 5 by 5 square without its four corners, 21 cells; Diamond(3, 4) keeps 37 of 49.
Shape Diamond(int square, int reach) {
    Shape shape;
    for (int dc = -square; dc <= square; ++dc)
        for (int dr = -square; dr <= square; ++dr)
            if (std::abs(dc) + std::abs(dr) <= reach) shape.push_back({dc, dr});
    return shape;
}

Shape Cross() { return {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}}; }

// Rows and columns are added whole, so the cells where they cross are listed twice: {0, 0} for a
// half width of 0, nine cells for 1.
Shape Lines(int halfWidth) {
    Shape shape;
    for (int offset = -halfWidth; offset <= halfWidth; ++offset) {
        AddLine(shape, true, offset);
        AddLine(shape, false, offset);
    }
    return shape;
}

const ExplosionWave& None() {
    static const ExplosionWave none;
    return none;
}

}  // namespace

const ExplosionWave& Explosion(PowerupKind kind) {
    static const ExplosionWave bomb = ExplosionWave::Around(Diamond(2, 3));
    static const ExplosionWave rocketH = [] {
        Shape shape;
        return ExplosionWave::Around(AddLine(shape, true, 0));
    }();
    static const ExplosionWave rocketV = [] {
        Shape shape;
        return ExplosionWave::Around(AddLine(shape, false, 0));
    }();
    switch (kind) {
        case PowerupKind::BOMB: return bomb;
        case PowerupKind::ROCKET_H: return rocketH;
        case PowerupKind::ROCKET_V: return rocketV;
        default: return None();
    }
}

const ExplosionWave& BatTakeOff() {
    static const ExplosionWave wave = ExplosionWave::Around(Cross());
    return wave;
}

const ExplosionWave& SingleHit() {
    static const ExplosionWave wave = ExplosionWave::Around(Shape{{0, 0}});
    return wave;
}

const ExplosionWave& Combo(PowerupsComboKind combo) {
    static const ExplosionWave rockets = ExplosionWave::Around(Lines(0));
    static const ExplosionWave bombRocket = ExplosionWave::Around(Lines(1));
    static const ExplosionWave bombs = ExplosionWave::Around(Diamond(3, 4));
    switch (combo) {
        case PowerupsComboKind::ROCKET_ROCKET: return rockets;
        case PowerupsComboKind::BOMB_ROCKET: return bombRocket;
        case PowerupsComboKind::BOMB_BOMB: return bombs;
        default: return None();
    }
}

}  // namespace Velmoran::Game::Match::PowerupWaves
