#pragma once
#include "match/flow/ILevelMoves.h"

namespace Testing {

// A level that always takes input and starts no move.
class OpenLevel final : public Velmoran::Game::Match::ILevelMoves {
public:
    bool InputLock() const override { return false; }
    void LockInput(float) override {}
    void HandleSwap(int, int) override {}
    void ActivatePowerupBySwap(int, int) override {}
    void ActivatePowerupByTap(int) override {}
    bool HasArmedBooster() const override { return false; }
    void ApplyArmedBooster(int) override {}
};

}  // namespace Testing
