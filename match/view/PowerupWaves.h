#pragma once
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"
#include "match/view/ExplosionWave.h"

namespace Velmoran::Game::Match {

// The force waves the powerups and their combos send out, shaped round what
// each clears: a bomb's blast, a rocket's line, the cross a bat takes off
// from, the one cell a bat or a lamp's ray hits, a combo's rows, columns or
// great blast. Lines run further than any board is wide.
namespace PowerupWaves {

// Where a bomb or rocket goes off; nothing for the others.
const ExplosionWave& Explosion(PowerupKind kind);
// Round the cell a bat leaves, as it takes off.
const ExplosionWave& BatTakeOff();
// Round one cell hit by a bat's landing or a lamp's ray.
const ExplosionWave& SingleHit();
// Where a rocket or bomb combo goes off; nothing for the other combos.
const ExplosionWave& Combo(PowerupsComboKind combo);

}  // namespace PowerupWaves
}  // namespace Velmoran::Game::Match
