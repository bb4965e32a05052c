/*
 * Computes which cells an explosion or a bat's take-off reaches. The single-powerup function
 * appends to the region it is given, and the combo function relies on that to build a larger shape
 * from several calls. Distinct adding keeps each cell at the place where it was first reached, and
 * clipping comes last, once the shape is complete.
 */
#include "match/rules/powerups/PowerupRegions.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "match/rules/powerups/PowerupNames.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {

// A 5 x 5 square without its corners, bottom row first.
constexpr PositionInfo BombOffsets[] = {
    {-1, -2}, {0, -2}, {1, -2}, {-2, -1}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}, {-2, 0}, {-1, 0}, {0, 0},
    {1, 0},   {2, 0},  {-2, 1}, {-1, 1},  {0, 1},   {1, 1},  {2, 1},  {-1, 2}, {0, 2},  {1, 2}};

// Up, down, left, right.
constexpr PositionInfo NeighbourOffsets[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

PositionInfo Shifted(PositionInfo pos, PositionInfo offset) { return {pos.Col + offset.Col, pos.Row + offset.Row}; }

// The range is half-open and min and max allow a negative height: y = 5 with height = -3 covers
// rows 2, 3 and 4.
void AddColumn(const IntRect& rect, int col, ImpactRegion& result) {
    for (int row = std::min(rect.y, rect.y + rect.height); row < std::max(rect.y, rect.y + rect.height); ++row)
        AddDistinct(result, {col, row});
}

void AddRow(const IntRect& rect, int row, ImpactRegion& result) {
    for (int col = std::min(rect.x, rect.x + rect.width); col < std::max(rect.x, rect.x + rect.width); ++col)
        AddDistinct(result, {col, row});
}

}  // namespace

// A repeated position keeps its first place, which matters because the order of the region is the
// order of chained explosions.
void AddDistinct(ImpactRegion& region, PositionInfo pos) {
    if (std::find(region.begin(), region.end(), pos) == region.end()) region.push_back(pos);
}

void ClipToCurrentRect(const Field& field, ImpactRegion& region) {
    std::erase_if(region, [&field](PositionInfo pos) { return field.IsOutsideCurrentRect(pos); });
}

void AddPowerupExplosionRegion(const Field& field, PositionInfo center, PowerupKind kind, ImpactRegion& result) {
    switch (kind) {
        case PowerupKind::ROCKET_V: AddColumn(field.CurrentRect(), center.Col, result); return;
        case PowerupKind::ROCKET_H: AddRow(field.CurrentRect(), center.Row, result); return;
        case PowerupKind::BOMB:
            for (PositionInfo offset : BombOffsets) AddDistinct(result, Shifted(center, offset));
            return;
        default: break;
    }
    // Bats, lamps and INVALID end here. Nothing has been added to the region at this point.
    throw std::logic_error("AddPowerupExplosionRegion " + std::string(PowerupKindName(kind)));
}

void GetPowerupEarlyImpactRegion(const Field& field, PositionInfo pos, PowerupKind kind, ImpactRegion& result) {
    // The region is emptied before the kind is tested, so a caller that reuses a vector does not
    // see old cells for other kinds.
    result.clear();
    if (kind != PowerupKind::BAT) return;
    result.push_back(pos);
    for (PositionInfo offset : NeighbourOffsets) result.push_back(Shifted(pos, offset));
    ClipToCurrentRect(field, result);
}

void CalcComboExplosionRegion(const Field& field, PositionInfo center, PowerupsComboKind combo,
                              ImpactRegion& result) {
    // This empties the region once; the calls below only append, so their order fixes the order of
    // the result.
    result.clear();
    switch (combo) {
        case PowerupsComboKind::ROCKET_ROCKET:
            AddPowerupExplosionRegion(field, center, PowerupKind::ROCKET_H, result);
            AddPowerupExplosionRegion(field, center, PowerupKind::ROCKET_V, result);
            break;
        case PowerupsComboKind::BOMB_ROCKET:
            AddPowerupExplosionRegion(field, center, PowerupKind::ROCKET_H, result);
            AddPowerupExplosionRegion(field, center, PowerupKind::ROCKET_V, result);
            // The shifted centre may lie outside the current rectangle: at column 0 this step's
            // mirror adds all of column -1, and the final clip removes it.
            AddPowerupExplosionRegion(field, Shifted(center, {1, 0}), PowerupKind::ROCKET_V, result);
            AddPowerupExplosionRegion(field, Shifted(center, {-1, 0}), PowerupKind::ROCKET_V, result);
            AddPowerupExplosionRegion(field, Shifted(center, {0, 1}), PowerupKind::ROCKET_H, result);
            AddPowerupExplosionRegion(field, Shifted(center, {0, -1}), PowerupKind::ROCKET_H, result);
            break;
        case PowerupsComboKind::BOMB_BOMB:
            for (int dc = -3; dc <= 3; ++dc)
                for (int dr = -3; dr <= 3; ++dr)
                    if (std::abs(dc) + std::abs(dr) <= 4) AddDistinct(result, {center.Col + dc, center.Row + dr});
            break;
        default:
            throw std::logic_error("CalcComboExplosionRegion invalid PowerupsComboKind " +
                                   std::string(ComboKindName(combo)));
    }
    ClipToCurrentRect(field, result);
}

float BombsAndRocketsChainDelay(int dCol, int dRow) {
    // The larger of the two distances counts, so the delay grows in square rings: offset (2, -1)
    // gives 0.4 + 0.04 * 2 = 0.48.
    return 0.4f + 0.04f * static_cast<float>(std::max(std::abs(dCol), std::abs(dRow)));
}

}  // namespace Velmoran::Game::Match
