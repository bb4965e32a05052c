#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"
#include "platform/Vector.h"
#include "common/PositionInfo.h"

// What happens on the board during a level: moves, the moves counter, cleared
// items, powerups and cell blockers. Delays are seconds a listener waits
// before showing its effect.
namespace Tovask::Events {

// A move begins.
struct Start_Move {};

// A move has ended: the cascade has settled and the pieces' move-end
// handling has run.
struct Finish_Move {};

// A cell blocker broke. The publisher passes the blocker's id and its own
// position (the cell its region extends from).
struct Level_CellAnomalyBreak {
    const std::string Id;
    const Velmoran::State::Common::PositionInfo Pos;
};

// A cell blocker joined the board.
struct Level_CellAnomalySpawned {
    const std::string Id;
    const Velmoran::State::Common::PositionInfo Pos;
};

// A cell blocker was hit; its break follows.
struct Level_CellAnomalyTouched {
    const std::string Id;
    const Velmoran::State::Common::PositionInfo Pos;
};

// Moves taken from the moves counter (always 1).
struct Level_DecMovesCounter {
    const int32_t Value;
};

// Moves added to the counter (5 bought, or 3 for a video).
struct Level_ExtraMovesAdded {
    const int32_t Count;
};

// A colour item was cleared from the board.
struct Level_ItemMatched {
    const std::string ItemId;  // the key of its template
    const Velmoran::State::Common::PositionInfo Pos;
    const float Delay;  // kept as given
};

// The moves counter has started its low-moves warning.
struct Level_MovesWarningShown {};

// A powerup went off through a player's action.
struct Level_PowerupActivated {
    Level_PowerupActivated(Velmoran::Game::Match::PowerupKind kind, Velmoran::State::Common::PositionInfo pos,
                           float delay)
        : PowerupKind(kind), Pos(pos), Delay(std::max(0.0f, delay)) {}

    const Velmoran::Game::Match::PowerupKind PowerupKind;  // the two rockets stay distinct
    const Velmoran::State::Common::PositionInfo Pos;
    const float Delay;  // never negative
};

struct Level_PowerupTapped {
    const Velmoran::Game::Match::PowerupKind PowerupKind;
    const Velmoran::State::Common::PositionInfo Pos;
};

// Two powerups were swiped together.
struct Level_PowerupsComboActivated {
    Level_PowerupsComboActivated(Velmoran::Game::Match::PowerupsComboKind comboKind,
                                 Velmoran::State::Common::PositionInfo pos, float delay)
        : ComboKind(comboKind), Pos(pos), Delay(std::max(0.0f, delay)) {}

    const Velmoran::Game::Match::PowerupsComboKind ComboKind;
    const Velmoran::State::Common::PositionInfo Pos;  // the cell the swipe moved into
    const float Delay;                                // never negative
};

struct SpawnPowerUp {
    const std::optional<Velmoran::Game::Match::PowerupKind> kind;
    const Engine::Vec2 worldPos;
    const Velmoran::State::Common::PositionInfo pos;
};

}  // namespace Tovask::Events
