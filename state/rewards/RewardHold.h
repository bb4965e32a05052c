#pragma once
#include "state/defs/economy/RewardType.h"

namespace Velmoran::State {

// Rewards paid before the player sees them arrive. A reward is paid as soon
// as it is won, so that closing the game loses nothing, but the counters of
// the heads-up display should move only when its flying icons land. A hold
// that is collecting takes in every gold, life and booster reward paid
// meanwhile; until it is released the counters show the stored amounts less
// what it holds. Releasing fires HeldRewards_Release; a hold dropped
// unreleased releases itself. Main thread only.
//
//   RewardHold hold = RewardHold::Collect();
//   wheel->SpinFree();        // the prize is paid, and held
//   hold.StopCollecting();
//   ...                       // the coins land
//   hold.Release();           // the gold counter counts up
class RewardHold {
public:
    using RewardType = Game::Rewards::RewardType;

    // Holds nothing.
    RewardHold() = default;
    // Collects until StopCollecting; of two collecting holds the later one collects.
    static RewardHold Collect();
    RewardHold(RewardHold&& other) noexcept;
    RewardHold& operator=(RewardHold&& other) noexcept;
    RewardHold(const RewardHold&) = delete;
    RewardHold& operator=(const RewardHold&) = delete;
    ~RewardHold();

    void StopCollecting();
    // Shows what it held; a second release does nothing.
    void Release();

    // A stored amount as the counters show it: less what the holds keep
    // back, never below zero.
    static int Shown(RewardType type, int stored);
    // The reward controller tells of each counted reward as it pays it.
    static void OnPaid(RewardType type, int count);

private:
    explicit RewardHold(int id) : id_(id) {}

    int id_ = 0;
};

}  // namespace Velmoran::State
