#pragma once
#include <memory>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "state/ScenesController.h"
#include "state/StateController.h"
#include "common/BoosterName.h"
#include "common/PowerupKind.h"
#include "common/PriceInfo.h"
#include "state/defs/level/LevelInfo.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/defs/level/LevelSceneInfo.h"
#include "state/level/LevelAttemptStats.h"

namespace Velmoran::State {

// The level run (save key "level"): the one level being played between its
// start (from the start-level window, or after a dialogue) and its end (won,
// lost, left or restarted). A start takes a life, the chosen startup boosters
// and a play attempt and asks for the level's scene; while the level runs its
// events feed the attempt statistics; the end settles progress, lives and the
// economy's features in one save batch. Nothing is saved: a run never
// survives a restart of the application.
//
// Misuse and broken definitions throw std::runtime_error with a fixed
// message; a refused call leaves the run as it was and charges nothing.
class LevelController : public Quenzal::State::StateController<LevelController> {
public:
    explicit LevelController(Quenzal::State::GameState& owner);

    void Reset() override;

    bool IsLevelActive() const { return curLevel_ != nullptr; }
    const LevelInfo& GetCurLevelInfo() const;
    const std::vector<BoosterName>& GetCurStartupBoosters() const;
    // 0 without statistics.
    int GetCurAttempt() const { return stats_ ? stats_->Attempt : 0; }
    int GetCurMove() const { return stats_ ? stats_->UsedMoves : 0; }
    bool HasAnyUserActions() const;

    // Only the boosters of the startup kind are taken and handed to the level.
    void StartLevel(const std::string& levelId, bool forceLoading, const std::vector<BoosterName>& boosters,
                    LoadingMode loadingMode);
    void StartLevel(const LevelInfo& levelInfo, bool forceLoading, const std::vector<BoosterName>& boosters,
                    LoadingMode loadingMode);
    // Drops the run without finishing it (the life stays taken) and starts
    // the same level again.
    void RestartLevel(const std::vector<BoosterName>& boosters);

    // What was left on the board at a win: one gold per move and per powerup.
    void SetRemainingValues(const std::vector<Game::Match::PowerupKind>& powerups, int moves);
    Common::PriceInfo CalcRewardForRemaining() const;
    void ApplyRewardForRemaining();

    LevelResultInfo GetCurrentLevelResult(bool isGoalsAchieved) const;
    void FinishLevel(bool isGoalsAchieved);
    // Settles the attempt and ends the run, all in one save batch.
    void FinishLevel(const LevelResultInfo& result);

private:
    void ClearInfos();
    void Settle(const LevelResultInfo& result, bool wasCompleted, bool won);
    void Subscribe();
    void Unsubscribe();

    void OnDecMovesCounter(const Tovask::Events::Level_DecMovesCounter& e);
    void OnExtraMovesAdded(const Tovask::Events::Level_ExtraMovesAdded& e);
    void OnPowerupActivated(const Tovask::Events::Level_PowerupActivated& e);
    void OnPowerupsComboActivated(const Tovask::Events::Level_PowerupsComboActivated& e);
    void OnInLevelBoosterUsed(const Tovask::Events::Level_InLevelBoosterUsed& e);
    void OnItemMatched(const Tovask::Events::Level_ItemMatched& e);

    const LevelInfo* curLevel_ = nullptr;
    const LevelSceneInfo* curScene_ = nullptr;
    std::vector<BoosterName> startupBoosters_;
    std::shared_ptr<LevelAttemptStats> stats_;
    Quenzal::Events::Subscription decMovesCounter_;
    Quenzal::Events::Subscription extraMovesAdded_;
    Quenzal::Events::Subscription powerupActivated_;
    Quenzal::Events::Subscription powerupsComboActivated_;
    Quenzal::Events::Subscription inLevelBoosterUsed_;
    Quenzal::Events::Subscription itemMatched_;
};

}  // namespace Velmoran::State
