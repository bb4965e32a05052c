/*
 * Runs one level attempt at a time, from the start through its events to the settlement.
 * StartLevel checks the request, records the run in curLevel_, curScene_, startupBoosters_ and
 * stats_, then takes the costs and requests the scene. While stats_ exists, the event handlers add
 * to it, and SetRemainingValues stores what was left on the board. FinishLevel passes a result to
 * Settle, which books it with progress, lives and the economy features, and ClearInfos then makes
 * room for the next start.
 */
#include "state/level/LevelController.h"

#include <algorithm>
#include <stdexcept>

#include "events/EventManager.h"
#include "platform/SceneManager.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/defs/economy/BoosterType.h"
#include "state/balance/BalanceController.h"
#include "state/level/LevelAttemptStatsHelper.h"
#include "state/links/IAnalytics.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/ILevelGoals.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/lives/LivesController.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {
namespace {

using Quenzal::Events::EventManager;
using namespace Tovask::Events;

// Marked [[noreturn]], so the code after a failed null check can dereference without another
// branch.
[[noreturn]] void Raise(const std::string& message) { throw std::runtime_error(message); }

// The startup kind among `boosters`, order and repetitions kept.
std::vector<BoosterName> StartupBoosters(const std::vector<BoosterName>& boosters) {
    std::vector<BoosterName> startup;
    // With two startup boosters of one name and one of another kind in the list, the result holds
    // the first name twice, and each copy is counted and charged separately.
    for (const BoosterName name : boosters)
        if (GetBoosterType(name) == BoosterType::BEFORE_LEVEL) startup.push_back(name);
    return startup;
}

// Tells the feature of interface I about the end, when one is registered.
template <class I, class Call>
void Tell(const Quenzal::State::GameState& state, Call call) {
    // A feature that is not registered is skipped silently, so the rest of the start or settlement
    // still goes on.
    if (I* feature = RegisteredAs<I>(state)) call(*feature);
}

}  // namespace

LevelController::LevelController(Quenzal::State::GameState& owner) : StateController(owner) { Subscribe(); }

// The subscriptions are made only in the constructor, so after this the instance counts no more
// board events. The fields of a run are not touched here.
void LevelController::Reset() {
    StateController::Reset();
    Unsubscribe();
}

const LevelInfo& LevelController::GetCurLevelInfo() const {
    if (!curLevel_) Raise("LevelController. GetCurLevelInfo. No active level!");
    return *curLevel_;
}

// Returns a reference to the member that ClearInfos empties, so a caller needing the list beyond
// the end of the run must copy it.
const std::vector<BoosterName>& LevelController::GetCurStartupBoosters() const {
    if (!curLevel_) Raise("LevelController. GetCurStartupBoosters. No active level!");
    return startupBoosters_;
}

bool LevelController::HasAnyUserActions() const {
    return stats_ && LevelAttemptStatsHelper::HasAnyUserActions(*stats_);
}

void LevelController::StartLevel(const std::string& levelId, bool forceLoading,
                                 const std::vector<BoosterName>& boosters, LoadingMode loadingMode) {
    const LevelInfo* levelInfo = DefsController::Instance()->GetLevelInfoById(levelId);
    if (!levelInfo) Raise("LevelController. StartLevel. Incorrect levelId!");
    StartLevel(*levelInfo, forceLoading, boosters, loadingMode);
}

void LevelController::StartLevel(const LevelInfo& levelInfo, bool forceLoading,
                                 const std::vector<BoosterName>& boosters, LoadingMode loadingMode) {
    if (IsLevelActive()) Raise("LevelController. StartLevel. Level already started!");
    // Everything that can refuse the start is asked before the level is
    // recorded: a refused start must leave no run behind, or no later start
    // could begin.
    const LevelSceneInfo* scene = DefsController::Instance()->GetLevelSceneInfoById(levelInfo.LevelSceneId);
    if (!scene) Raise("LevelController. SetupInfos. Incorrect levelSceneId for level id='" + levelInfo.Name + "'!");
    if (!Engine::SceneManager::IsRegistered(scene->SceneName))
        Raise("LevelController. StartLevel. No scene '" + scene->SceneName + "' for level id='" + levelInfo.Name + "'!");
    // Filtered into a local list first, because building it can throw, and at this point no run
    // has been recorded yet.
    std::vector<BoosterName> startup = StartupBoosters(boosters);

    ProgressController& progress = *ProgressController::Instance();
    const LevelProgress* record = progress.TryGetLevelProgress(levelInfo.Name);
    // Only the address is kept, so the LevelInfo passed in must outlive the run.
    curLevel_ = &levelInfo;
    curScene_ = scene;
    startupBoosters_ = std::move(startup);
    // The attempt number is read before OnLevelStarted books this start: a record with 3 attempts
    // gives 4, and a level without a record gives 0.
    stats_ = std::make_shared<LevelAttemptStats>(levelInfo.Name, record ? record->Attempts + 1 : 0,
                                                 levelInfo.Settings.MovesCount);
    for (const BoosterName name : startupBoosters_) stats_->AddUsedBooster(name, 1);

    {
        // One batch spans the life, the boosters, the scene request and the progress, and it
        // closes with this block, before analytics hears of the start.
        auto batch = Owner().BeginUnsaveGroup();
        Quenzal::State::LivesController::Instance()->DropLive();
        Tell<IBoosterInventory>(Owner(), [&](IBoosterInventory& inventory) { inventory.SubBoosters(startupBoosters_); });
        ScenesController::Instance()->GoToScene(curScene_->SceneName, ScenesController::LoadingTypes::Common,
                                                forceLoading, loadingMode);
        progress.OnLevelStarted(levelInfo.Name);
    }
    if (auto* analytics = Outlet<ILevelAnalytics>::Get()) analytics->OnLevelStart(*stats_);
}

// The list must not be the reference from GetCurStartupBoosters, since ClearInfos empties that
// vector before StartLevel reads it.
void LevelController::RestartLevel(const std::vector<BoosterName>& boosters) {
    if (!curLevel_) Raise("LevelController. RestartLevel. Level not started!");
    const std::string levelId = curLevel_->Name;
    // The run has to be cleared first, because StartLevel refuses while a level is active; the id
    // was copied above as curLevel_ becomes null here.
    ClearInfos();
    StartLevel(levelId, true, boosters, LoadingMode::Tip);
}

void LevelController::SetRemainingValues(const std::vector<Game::Match::PowerupKind>& powerups, int moves) {
    if (!stats_) Raise("LevelController. SetRemainingValues. _attemptStats is null!");
    // A negative move count is stored as 0, so it cannot reduce the reward for the powerups.
    stats_->RemainedMoves = std::max(0, moves);
    stats_->RemainedPowerups = powerups;
}

Common::PriceInfo LevelController::CalcRewardForRemaining() const {
    if (!stats_) Raise("LevelController. CalcRewardForRemaining. _attemptStats is null!");
    // With 5 moves and 3 powerups left the reward is 8 hard currency; before SetRemainingValues is
    // called it rests on the values the statistics started with.
    return Common::PriceInfo::FromHardCurrency(stats_->RemainedMoves +
                                               static_cast<int>(stats_->RemainedPowerups.size()));
}

// The remaining values stay in the statistics after the credit, so a second call in the same run
// would pay again. It must come before FinishLevel, which drops them.
void LevelController::ApplyRewardForRemaining() {
    const Common::PriceInfo reward = CalcRewardForRemaining();
    if (reward.SoftCurrency() == 0 && reward.HardCurrency() == 0) return;
    // Reported after the credit, so the event quotes the balance it made.
    BalanceController::Instance()->AddBalance(reward);
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->GoldFlow(reward.HardCurrency(), "win_bonus");
}

LevelResultInfo LevelController::GetCurrentLevelResult(bool isGoalsAchieved) const {
    if (!curLevel_) Raise("LevelController. GetCurrentLevelResult. Level not started!");
    LevelResultInfo result;
    result.Id = curLevel_->Name;
    const auto* goals = Outlet<ILevelGoals>::Get();
    // Achieved goals count as a full 1.0 without asking the scene; otherwise the scene's figure is
    // used, or 0 when no goals are bound.
    result.GoalsPercentage = isGoalsAchieved ? 1.0f : (goals ? goals->GetTotalPercentage() : 0.0f);
    // The statistics are shared, not copied: the result sees later events of the run and keeps the
    // object alive after ClearInfos.
    result.AttemptStats = stats_;
    return result;
}

void LevelController::FinishLevel(bool isGoalsAchieved) { FinishLevel(GetCurrentLevelResult(isGoalsAchieved)); }

void LevelController::FinishLevel(const LevelResultInfo& result) {
    if (!curLevel_) Raise("LevelController. FinishLevel.  Level not started!");
    // Asked before anything is booked, so that a refusal leaves the run to
    // be finished again with nothing paid.
    const LevelProgress* record = ProgressController::Instance()->TryGetLevelProgress(curLevel_->Name);
    if (!record) Raise("LevelController. FinishLevel. No progress for level id='" + curLevel_->Name + "'!");
    // Taken before Settle, whose OnLevelEnded call may change the record; analytics needs to know
    // whether the level had been completed before this attempt.
    const bool wasCompleted = record->IsCompleted();
    const bool won = result.IsWon();
    try {
        // Declared inside the try block, so the batch closes before ClearInfos on both the normal
        // and the failing path.
        auto batch = Owner().BeginUnsaveGroup();
        Settle(result, wasCompleted, won);
    } catch (...) {
        // A feature failed after others had booked the end: the run ends all
        // the same, so that finishing it again cannot pay a second time.
        ClearInfos();
        throw;
    }
    ClearInfos();
    // Fired after the run is cleared, so a handler finds no active level and may start the next
    // one.
    if (won) EventManager::Fire(Level_Win{});
}

void LevelController::Settle(const LevelResultInfo& result, bool wasCompleted, bool won) {
    auto& lives = *Quenzal::State::LivesController::Instance();
    // An attempt counts if it was won or the player acted in it. Leaving an untouched level only
    // gives the life back: no analytics, progress or feature hears of it.
    const bool counted = won || (stats_ && LevelAttemptStatsHelper::HasAnyUserActions(*stats_));
    if (!counted) {
        lives.RestoreDroppedLive();
        return;
    }
    if (auto* analytics = Outlet<ILevelAnalytics>::Get()) {
        // Quitting is tested first, so a quit sends only the finish event and no lose event,
        // though below it is still booked as a loss unless won.
        if (result.IsQuit) {
            analytics->OnLevelFinished(FinishLevelResult::LEVEL_QUIT, result);
        } else if (won) {
            if (result.AttemptStats) analytics->OnLevelWon(*result.AttemptStats, wasCompleted);
            analytics->OnLevelFinished(FinishLevelResult::LEVEL_WIN, result);
        } else {
            analytics->OnLevelLose(result, wasCompleted);
            analytics->OnLevelFinished(FinishLevelResult::LEVEL_FAIL, result);
        }
    }
    if (won) {
        if (result.AttemptStats)
            Tell<IDailyTasksProgress>(Owner(), [&](auto& tasks) { tasks.SetLevelProgress(*result.AttemptStats); });
        // A win returns the life taken at the start; a counted loss leaves it spent.
        lives.RestoreDroppedLive();
    } else {
        Tell<ILostLevels>(Owner(), [](auto& offers) { offers.RegisterLoseOnLevel(); });
    }
    // Needs curLevel_ still set, which is why FinishLevel clears the run only after Settle
    // returns.
    ProgressController::Instance()->OnLevelEnded(result, *curLevel_);
    Tell<IWinStreak>(Owner(), [&](auto& streak) { streak.OnLevelEnded(won); });
    Tell<IPiggyBank>(Owner(), [&](auto& piggy) { piggy.OnLevelEnded(result); });
    Tell<IFortuneWheel>(Owner(), [&](auto& wheel) { wheel.OnLevelEnded(result); });
}

// IsLevelActive turns false here, and with stats_ empty the event handlers ignore whatever arrives
// until the next start.
void LevelController::ClearInfos() {
    curLevel_ = nullptr;
    curScene_ = nullptr;
    startupBoosters_.clear();
    stats_.reset();
}

// Each handle is held in its own member; a subscription added here needs a matching Reset in
// Unsubscribe.
void LevelController::Subscribe() {
    decMovesCounter_ = EventManager::Subscribe<Level_DecMovesCounter>(this, &LevelController::OnDecMovesCounter);
    extraMovesAdded_ = EventManager::Subscribe<Level_ExtraMovesAdded>(this, &LevelController::OnExtraMovesAdded);
    powerupActivated_ = EventManager::Subscribe<Level_PowerupActivated>(this, &LevelController::OnPowerupActivated);
    powerupsComboActivated_ =
        EventManager::Subscribe<Level_PowerupsComboActivated>(this, &LevelController::OnPowerupsComboActivated);
    inLevelBoosterUsed_ =
        EventManager::Subscribe<Level_InLevelBoosterUsed>(this, &LevelController::OnInLevelBoosterUsed);
    itemMatched_ = EventManager::Subscribe<Level_ItemMatched>(this, &LevelController::OnItemMatched);
}

void LevelController::Unsubscribe() {
    decMovesCounter_.Reset();
    extraMovesAdded_.Reset();
    powerupActivated_.Reset();
    powerupsComboActivated_.Reset();
    inLevelBoosterUsed_.Reset();
    itemMatched_.Reset();
}

void LevelController::OnDecMovesCounter(const Level_DecMovesCounter& e) {
    // Adds the event's value rather than one per event: values 1 and 2 bring GetCurMove from 0 to
    // 3.
    if (stats_) stats_->UsedMoves += e.Value;
}

void LevelController::OnExtraMovesAdded(const Level_ExtraMovesAdded& e) {
    if (stats_) stats_->AddExtraMoves(e.Count);
}

void LevelController::OnPowerupActivated(const Level_PowerupActivated& e) {
    if (stats_) stats_->AddActivatedPowerup(e.PowerupKind, 1);
}

void LevelController::OnPowerupsComboActivated(const Level_PowerupsComboActivated& e) {
    if (stats_) stats_->AddActivatedCombo(e.ComboKind, 1);
}

void LevelController::OnInLevelBoosterUsed(const Level_InLevelBoosterUsed& e) {
    // Goes through the same AddUsedBooster call as the startup boosters recorded by StartLevel.
    if (stats_) stats_->AddUsedBooster(e.BoosterName, 1);
}

void LevelController::OnItemMatched(const Level_ItemMatched& e) {
    if (stats_) stats_->AddMatchedItem(e.ItemId, 1);
}

}  // namespace Velmoran::State
