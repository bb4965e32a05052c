#pragma once
#include <vector>

#include "match/model/Field.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match {

// The positions one impact reaches, each once, in the order they were added:
// powerups it chains go off in this order.
using ImpactRegion = std::vector<State::Common::PositionInfo>;

// Adds `pos` unless the region holds it already.
void AddDistinct(ImpactRegion& region, State::Common::PositionInfo pos);
// Drops every position outside the current sublevel, order kept.
void ClipToCurrentRect(const Field& field, ImpactRegion& region);

// The cells a bomb or rocket centred on `center` blows up, not clipped: a
// rocket's whole column or row of the current sublevel from its lowest end,
// a bomb's 5 x 5 square without corners. Throws std::logic_error for a kind
// that does not explode.
void AddPowerupExplosionRegion(const Field& field, State::Common::PositionInfo center, PowerupKind kind,
                               ImpactRegion& result);
// A bat's take-off hits its own cell and its four neighbours (up, down,
// left, right), clipped; nothing for every other kind.
void GetPowerupEarlyImpactRegion(const Field& field, State::Common::PositionInfo pos, PowerupKind kind,
                                 ImpactRegion& result);
// The region of an explode combo centred on `center`, clipped: a cross for
// two rockets, three rows and three columns for a bomb with a rocket, a
// 7 x 7 diamond-cut square for two bombs. Throws std::logic_error for any
// other combo.
void CalcComboExplosionRegion(const Field& field, State::Common::PositionInfo center, PowerupsComboKind combo,
                              ImpactRegion& result);

// Seconds after a bomb or rocket goes off before a powerup it reaches at
// offset (dCol, dRow) goes off too.
float BombsAndRocketsChainDelay(int dCol, int dRow);

}  // namespace Velmoran::Game::Match
