#pragma once

namespace Velmoran::Game::Match {

// The twelve kinds of blocker that lie on cells. A kind fixes what its
// blocker lets items do and which hits reach it; its identity, size and goal
// come from its template, and what it holds or leaves behind from its
// definition.
enum class CellBlockerKind { Bear, Box, Candy, Chain, Chest, ChestClosed, ChestLocked, Dirty, Ice, Jelly, Leaf, Yarn };

// How a kind answers the board and the hit rules.
struct CellBlockerFlags {
    // What items may do on its cells.
    bool CanMatchOnRegion = false;
    bool CanInsertOnRegion = false;
    bool CanFallToRegion = false;
    bool CanFallFromRegion = false;
    // Which hits touch it.
    bool IsTouchableByThisMatch = false;
    bool IsTouchableByNearMatch = false;
    bool IsTouchableByNearClear = false;
    bool IsTouchableByPowerup = false;
    bool IsTouchableByUnlock = false;
    // Which hits it takes for everything beneath it.
    bool IsConsumeThisMatch = false;
    bool IsConsumeNearMatch = false;
    bool IsConsumeExplosion = false;
    // How it grows onto further cells.
    bool IsSpreadsByMatch = false;
    bool IsSpreadsByPowerup = false;
};

// What a kind's break looks like to the logic.
enum class BreakDelay { None, Drawn };  // drawn: a random pre-delay within the template's bounds

struct CellBlockerTraits {
    CellBlockerFlags Flags;
    BreakDelay Delay = BreakDelay::None;
    bool AnswersMissTap = false;  // plays a reaction when a touch starts on its closed cell
    bool AnswersForce = false;    // plays a reaction to a strong enough force wave
};

const CellBlockerTraits& TraitsOf(CellBlockerKind kind);

// The force below which candy and jelly play nothing.
inline constexpr float MinForceMagnitude = 75.0f;

}  // namespace Velmoran::Game::Match
