#pragma once
#include <span>

#include "match/pieces/powerups/PowerupBehaviour.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

class Powerups;

// What two powerups swapped together do at the swipe's destination (the
// tapped cell); the partner from the swipe's start (the combined cell)
// glides onto it first. Rockets and bombs blow up one larger region, two
// bats become three, a bat carries its partner to its target, a lamp turns
// the most frequent colour into powerups of its partner's kind, and two
// lamps hit every cell. Combos are always the player's action.
class ComboSequences {
public:
    using PositionInfo = State::Common::PositionInfo;
    // The two powerups of a combo stay in its opening routine's frame while
    // the sequences below and the bats they send off run.
    using PowerupRef = PowerupBehaviour&;

    explicit ComboSequences(Powerups& engine) : engine_(&engine) {}

    // Both cells hold powerups; throws std::logic_error otherwise, before
    // anything leaves the board.
    Engine::Routine ActivateCombo(int tappedCell, int combinedCell);

private:
    // The flash and the partner's glide onto the tapped cell.
    Engine::Routine SynergyOpening(int tappedCell, int combinedCell, const PowerupBehaviour& gliding);
    Engine::Routine ActivateExplodeCombo(int center, int combineWith, PowerupRef one, PowerupRef two);
    Engine::Routine ActivateBatsCombo(int tappedCell, int combinedCell, PowerupRef one, PowerupRef two);
    Engine::Routine ActivateBatDeliverCombo(int tappedCell, int combinedCell, PowerupRef bat, PowerupRef other,
                                            bool moveBat);
    Engine::Routine ActivateLampSpawnCombo(int tappedCell, int combinedCell, PowerupRef lamp, PowerupRef other,
                                           bool moveLamp);
    Engine::Routine ActivateLampsCombo(int tappedCell, int combinedCell, PowerupRef one, PowerupRef two);
    // Turns the colour item at `cell` (if any) into a matched one and puts a
    // powerup of `kinds` there that goes off after its drawn delay.
    Engine::RoutineHandle SpawnLampComboPowerup(int cell, int combinedCell, std::span<const PowerupKind> kinds);
    PositionInfo PosOf(int cell) const;
    void DestroyNow(const PowerupBehaviour& powerup);

    Powerups* engine_;
};

}  // namespace Velmoran::Game::Match
