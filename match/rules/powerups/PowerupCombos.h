#pragma once
#include <span>

#include "match/model/Board.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match {

// The combination two swapped powerups make, the same in either order; logs
// "GetPowerupsComboKind invalid combo: (<one>, <two>)" and gives INVALID for
// a kind that combines with nothing.
PowerupsComboKind GetPowerupsComboKind(PowerupKind one, PowerupKind two);

// Which of the five combo sequences a pair runs. The tapped powerup stands
// at the swipe's destination; the combined one came from its start and is
// the one that glides.
enum class ComboSequence {
    Lamps,            // two lamps hit every cell
    LampSpawn,        // the lamp turns a colour into powerups of the partner's kind
    Bats,             // two bats become three
    BatDeliver,       // the bat carries its partner to its target
    Explode,          // rockets and bombs blow up one larger region
};
struct ComboChoice {
    ComboSequence Sequence = ComboSequence::Explode;
    bool TappedIsLead = true;  // the lamp or bat is the tapped powerup (else the combined one)
};
ComboChoice ChooseComboSequence(PowerupKind tapped, PowerupKind combined);

// The kinds a lamp combo makes of the partner's kind: a bat bats, either
// rocket both rockets (drawn per cell), a bomb bombs; none for other kinds.
std::span<const PowerupKind> LampComboSpawnKinds(PowerupKind partner);

// No lamp-combo powerup goes where no item may stand, where a blocker
// absorbs explosions, or on an item that carries a blocker.
bool DontSpawnLampComboPowerup(const Board& board, State::Common::PositionInfo pos);

}  // namespace Velmoran::Game::Match
