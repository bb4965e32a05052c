#pragma once
#include "state/StateController.h"
#include "state/defs/economy/PiggyBankInfo.h"
#include "state/level/LevelAttemptStats.h"
#include "state/links/IEconomyHooks.h"
#include "state/piggybank/State.h"

namespace Velmoran::State {

// The piggy bank (save key "piggy_bank"). Active once its map button is
// unlocked at a level end; from then on every won level adds the level's
// gold times the definitions' multiplier to the pot, up to the maximum.
// Every change fires PiggyBankChange and saves.
class PiggyBankController : public Quenzal::State::StateController<PiggyBankController>, public IPiggyBank {
public:
    // Wins whose coins still fly into a pot that has just become full.
    static constexpr int OVERFLOW_ANIMATIONS = 5;

    using StateController::StateController;

    // Hands the pot's delivery to the purchases for the bank's product.
    void Init() override;
    // The collected gold is also the previous one.
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    static const PiggyBankInfo& Info();
    bool IsActive() const { return state_.IsActive; }
    int CollectedGold() const { return state_.CollectedGold; }
    bool WasOpenedByUser() const { return state_.WasOpenedByUser; }
    // The collected gold before the last addition (not saved): the win
    // window's coins count from it.
    int PrevCollectedGold = 0;
    bool CanBuy() const { return IsActive() && CollectedGold() >= Info().MinGoldCollect; }
    bool IsFull() const { return IsActive() && CollectedGold() >= Info().MaxGoldCollect; }

    void SetOpenedByUser();
    // Activates first, so the level that unlocks the bank also fills it.
    void OnLevelEnded(const LevelResultInfo& result) override;
    void CheckActivation();
    void OnLevelWon(const LevelAttemptStats& attempt);
    // The level's gold times the multiplier; 0 for a level the definitions lack (logged).
    static int CalcGoldReward(const LevelAttemptStats& attempt);
    // Never beyond the maximum.
    void AddCollectedGold(int value);
    // Asked once by the win window after each win: whether its coins fly
    // into the pot; a full pot uses up one of its overflow animations.
    bool CheckShowCollectingAnimation();
    bool CheckOverflowAnimCounter();
    static bool IsAvailableToPurchase();
    // The map start's opening, the first time the pot can be bought: true once.
    bool CheckForceShowCanBuy();
    // The map start's opening of a full pot: the first one at once, each
    // later one when the current interval has passed since the one before;
    // without intervals only the first.
    bool CheckForceShowFull();
    // The pot bought: its gold goes to the balance and the bank starts empty,
    // in one save. The bank's purchase runs it once per transaction, also
    // when its window is gone.
    void TakeCollectedGold();

    const PiggyBank::State& GetState() const { return state_; }

private:
    void OnStateChange();

    PiggyBank::State state_;
};

}  // namespace Velmoran::State
