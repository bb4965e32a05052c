#pragma once

namespace Velmoran::Game::Match {

// The moves the board's touch handlers start on the level starter. Cells are
// the board's cell indices; each call starts the move's routine and returns.
class ILevelMoves {
public:
    virtual ~ILevelMoves() = default;

    // While set, the board takes no gesture.
    virtual bool InputLock() const = 0;
    // Sets the starter's own lock for `seconds` (a refused swap's bounce).
    virtual void LockInput(float seconds) = 0;
    // A swap of two items that makes a match.
    virtual void HandleSwap(int fromCell, int toCell) = 0;
    // A swap where at least one side is a free powerup.
    virtual void ActivatePowerupBySwap(int fromCell, int toCell) = 0;
    // A double tap on a free powerup.
    virtual void ActivatePowerupByTap(int cell) = 0;
    // An in-level booster is armed and waits for its cell.
    virtual bool HasArmedBooster() const = 0;
    // Applies the armed booster to `cell` and disarms it.
    virtual void ApplyArmedBooster(int cell) = 0;
};

}  // namespace Velmoran::Game::Match
