#pragma once
#include "state/StateController.h"
#include "state/defs/economy/WinStreakInfo.h"
#include "state/links/IEconomyHooks.h"
#include "state/winstreak/State.h"

namespace Velmoran::State {

// The win streak (save key "win_streak"). Once its activation rule holds at a
// won level it is active for good: every later counted win raises the tier
// by one, up to the definitions' last tier, and every counted loss drops it
// to none. The tier names the powerups the level's dial places and the dial's
// size; the dial's progress lives on between levels and is rescaled when the
// tier changes. Every change saves; no event is fired, readers poll.
class WinStreakController : public Quenzal::State::StateController<WinStreakController>, public IWinStreak {
public:
    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    bool IsActive() const { return state_.IsActive; }
    int PrevTier() const { return state_.PrevTier; }
    int CurrentTier() const { return state_.CurrentTier; }
    int DialProgress() const { return state_.DialProgress; }

    static const WinStreakInfo& GetInfo();
    static int GetTiersCount();
    // Tiers count from 1; false (and null) outside 1 to the tier count.
    static bool TryGetTierInfo(int tier, const WinStreakTierInfo*& result);
    // The current tier while active, else the empty tier.
    const WinStreakTierInfo& GetCurTierInfo() const;

    // Once the start-level window has shown the rise.
    void SetPrevTierToCurrentValue();
    void SetDialProgress(int value);

    void OnLevelEnded(bool won) override;
    void OnLevelWon();
    void OnLevelLose();
    // Keeps the dial's share when both tiers have a dial.
    void AdjustDialProgressOnTierChange(int fromTier, int toTier);
    void CheckActivation();

    const WinStreak::State& GetState() const { return state_; }

private:
    WinStreak::State state_;
};

}  // namespace Velmoran::State
