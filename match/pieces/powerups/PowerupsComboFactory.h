#pragma once
#include "common/PowerupsComboKind.h"
#include "match/view/ExplosionVFX.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// Makes the combos' effects on the board: the flash of two powerups
// combining, and the blast of each rocket and bomb combo.
class PowerupsComboFactory {
public:
    // The effects go under `board`, which outlives the factory.
    explicit PowerupsComboFactory(Engine::GameObject& board) : board_(&board) {}

    // At `at` (board coordinates), turned toward `combineOffset`; it fades by itself.
    Engine::GameObject& CreateSynergyFx(Engine::Vec2 at, Engine::Vec2 combineOffset);
    // The blast of a rocket and rocket, bomb and rocket or bomb and bomb
    // combo at `at`; any other combo throws std::invalid_argument.
    ExplosionVFX& CreateExplosionVFX(PowerupsComboKind combo, Engine::Vec2 at);

private:
    Engine::GameObject* board_;
};

}  // namespace Velmoran::Game::Match
