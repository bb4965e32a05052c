/*
 * Keeps the player's levels, stars per map, current map and repeat level, and moves them on as
 * levels end. After loading, InitState fills in what the save lacks, and the lookups rely on that.
 * A first win adds a star, completes the level, updates the map and unlocks the next level, while
 * a repeated win moves on to the next repeatable level; both pay a reward. Level order comes from
 * MapController, and unlock rules read the live controllers through LiveConditionStates.
 */
#include "state/progress/ProgressController.h"

#include <stdexcept>

#include "core/utils/Saturating.h"
#include "core/logging/Log.h"
#include "core/xml/SavedValues.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/DefsController.h"
#include "state/links/IAnalytics.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/IStoryProgress.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/map/MapController.h"
#include "state/migrations/StateMigrationHelpers.h"

namespace Velmoran::State {
namespace {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

// Positions in this list decide which level counts as first, previous or last in the methods
// below.
const std::vector<std::string>& LevelOrder() { return MapController::Instance()->Structure().GetLevels(); }

// A current map the definitions lack (a garbled or foreign save) would fail
// every lookup of the map's records at start-up: the first defined map
// stands in, logged, and the saved stars and repeat level are kept.
void HoldToADefinedMap(PlayerProgressData& player, pugi::xml_node element) {
    const auto& maps = DefsController::Instance()->Defs().Maps;
    // An empty id is left alone here, because InitState treats it as a new game and picks the
    // first map itself. Without defined maps there is nothing to fall back on.
    if (player.CurrentMapId.empty() || maps.empty() || maps.Find(player.CurrentMapId)) return;
    const std::string& first = maps.begin()->first;
    // Reported before the id is replaced, so the log still shows the saved one.
    Quenzal::Utils::XmlUtils::SavedValuesDetail::Report(element, "current_map_id", player.CurrentMapId,
                                                         "no map of the definitions", first, "PlayerProgressData");
    player.CurrentMapId = first;
}

// The states an unlock rule reads, from the live controllers. A level or
// quest without a record counts as DISABLED, a zone off the current map as
// none, a dialogue nobody tracks yet as not shown and a task as closed.
class LiveConditionStates : public ConditionStates {
public:
    // Holds references only, so it must not outlive the controller or the game state; IsDone and
    // IsDoneOrEmpty build one for a single call.
    LiveConditionStates(const ProgressController& progress, const Quenzal::State::GameState& owner)
        : progress_(progress), owner_(owner) {}

    LevelState GetLevelState(const std::string& levelId) const override {
        const LevelProgress* level = progress_.TryGetLevelProgress(levelId);
        return level ? level->State : LevelState::DISABLED;
    }
    QuestState GetQuestState(const std::string& questId) const override {
        const QuestProgress* quest = MapController::Instance()->QuestsProgress().Find(questId);
        return quest ? quest->State : QuestState::DISABLED;
    }
    std::optional<ZoneState> TryGetZoneState(const std::string& zoneId) const override {
        const auto& maps = MapController::Instance()->State().MapsProgress;
        const MapProgress* map = maps.Find(progress_.PlayerProgress().CurrentMapId);
        const ZoneProgress* zone = map ? map->TryGetZoneProgress(zoneId) : nullptr;
        return zone ? std::optional(zone->State) : std::nullopt;
    }
    DialogueState GetDialogueState(const std::string& dialogueId) const override {
        // Looked up at each question instead of being kept, so a controller that is not registered
        // simply yields the default answer.
        const auto* dialogues = RegisteredAs<IDialogueProgress>(owner_);
        return dialogues ? dialogues->GetDialogueState(dialogueId) : DialogueState::NOT_SHOWN;
    }
    Task::TaskState GetTaskState(const std::string& taskId) const override {
        const auto* tasks = RegisteredAs<ITaskProgress>(owner_);
        return tasks ? tasks->GetTaskState(taskId) : Task::TaskState::CLOSED;
    }

private:
    const ProgressController& progress_;
    const Quenzal::State::GameState& owner_;
};

}  // namespace

void ProgressController::Load(pugi::xml_node node) {
    // The state keeps its defaults then, and InitState later builds the start of a new game from
    // the definitions.
    if (StateMigrationHelpers::NeedResetProgress(Owner().Version)) return;
    state_.Load(node, *DefsController::Instance());
    // Runs after the state is read, since it checks the loaded map id; the element is passed on
    // for the log entry.
    HoldToADefinedMap(state_.PlayerProgress, node.child("player_progress"));
}

void ProgressController::PostLocalLoad() {
    StateController::PostLocalLoad();
    // Gaps can be filled only once the saved values are in place, otherwise the load would come on
    // top of the defaults.
    InitState();
}

void ProgressController::Save(pugi::xml_node elem) { state_.Save(elem); }

const LevelProgress* ProgressController::TryGetLevelProgress(const std::string& levelId) const {
    return TryGetLevelProgress(levelId, state_.LevelsProgress);
}

const LevelProgress* ProgressController::TryGetLevelProgress(const std::string& levelId, const Levels& levels) {
    return levels.Find(levelId);
}

bool ProgressController::IsLevelCompleted(const std::string& levelId) const {
    return IsLevelCompleted(levelId, state_.LevelsProgress);
}

bool ProgressController::IsLevelCompleted(const std::string& levelId, const Levels& levels) {
    const LevelProgress* level = levels.Find(levelId);
    return level && level->IsCompleted();
}

int ProgressController::GetStarsOnCurrentMap() const {
    if (const int* stars = state_.PlayerProgress.StarsQuantity.Find(state_.PlayerProgress.CurrentMapId)) return *stars;
    // InitState gives each defined map a count, 0 if need be, so a missing one means an undefined
    // map or a call before InitState. It throws rather than passing for zero stars.
    throw std::out_of_range("ProgressController. no stars of map '" + state_.PlayerProgress.CurrentMapId + "'");
}

bool ProgressController::AllLevelsCompleted() const {
    // Looks at the last level alone, which relies on levels being unlocked in order. An empty
    // order counts as not completed.
    return !LevelOrder().empty() && IsLevelCompleted(LevelOrder().back());
}

std::string ProgressController::GetActiveLevelId() const { return GetActiveLevelId(state_.LevelsProgress); }

std::string ProgressController::GetActiveLevelId(const Levels& levels) {
    const std::vector<std::string>& order = LevelOrder();
    if (order.empty()) return {};
    const std::string& last = order.back();
    // Answers the finished game at once, without walking the list.
    if (IsLevelCompleted(last, levels)) return last;
    for (const std::string& id : order) {
        const LevelProgress* level = levels.Find(id);
        // The first recorded level not yet completed wins, even a disabled one; levels without a
        // record are passed over. With the first completed and the second active, the second is
        // returned.
        if (level && !level->IsCompleted()) return id;
    }
    return last;
}

const std::string* ProgressController::GetFirstActiveLevelId(const std::vector<std::string>& levelIds) const {
    for (const std::string& id : levelIds) {
        const LevelProgress* level = TryGetLevelProgress(id);
        // The pointer leads into the caller's list, so it is good only while that list lives
        // unchanged.
        if (level && !level->IsCompleted()) return &id;
    }
    return nullptr;
}

bool ProgressController::IsAllLevelsCompleted(const std::vector<std::string>& levelIds) const {
    for (const std::string& id : levelIds) {
        const LevelProgress* level = TryGetLevelProgress(id);
        // A level without a record does not count against the result, and an empty list gives
        // true.
        if (level && !level->IsCompleted()) return false;
    }
    return true;
}

void ProgressController::GetDisabledLevelsIds(const std::vector<std::string>& levelIds,
                                              std::vector<std::string>& result) const {
    // Emptied first, so a caller may reuse its vector; the ids then follow in the order of
    // levelIds.
    result.clear();
    for (const std::string& id : levelIds) {
        const LevelProgress* level = TryGetLevelProgress(id);
        if (level && level->State == LevelState::DISABLED) result.push_back(id);
    }
}

// Null has two meanings: the level is the first, or the one before it has no record. A level
// missing from the map's structure throws instead. For index 3 the record at place 1 of the order
// is returned.
const LevelProgress* ProgressController::TryGetPrevLevelProgress(const std::string& levelId) const {
    int index = 0;
    if (!MapController::Instance()->Structure().TryGetLevelIndex(levelId, index))
        throw std::runtime_error("cant find " + levelId + " in MapController.Levels dict");
    // The index counts from 1, so the previous level sits at index - 2.
    if (index <= 1) return nullptr;
    return TryGetLevelProgress(LevelOrder()[static_cast<std::size_t>(index - 2)]);
}

std::string ProgressController::GetActiveRepeatableLevelId() const {
    // A saved repeat level takes precedence; otherwise the queue starts at its front, and an empty
    // queue gives an empty id.
    if (!state_.PlayerProgress.CurrentLevelIdInInfinityMode.empty())
        return state_.PlayerProgress.CurrentLevelIdInInfinityMode;
    const auto& queue = MapController::Instance()->Structure().GetRepeatableLevelIds();
    return queue.empty() ? std::string() : queue.front();
}

bool ProgressController::IsDone(const AccesibilityConditionInfo& rule) const {
    return rule.IsDone(LiveConditionStates(*this, Owner()));
}

bool ProgressController::IsDoneOrEmpty(const AccesibilityConditionInfo& rule) const {
    return rule.IsDoneOrEmpty(LiveConditionStates(*this, Owner()));
}

// Gives a pointer into the state, for changing the record in place. Null comes back after the
// error is logged, so callers just leave the level out.
LevelProgress* ProgressController::FindLevelWithLog(const std::string& levelId) {
    LevelProgress* level = state_.LevelsProgress.Find(levelId);
    if (!level) Log::TraceErrorFormat(LogTag::Defs, "{0} with id='{1}' not found!", "LevelProgress", levelId);
    return level;
}

void ProgressController::OnLevelStarted(const std::string& levelId) {
    LevelProgress* level = FindLevelWithLog(levelId);
    if (!level) return;
    // Attempts are counted at the start, so a level that is lost or left counts as well.
    level->Attempts = Quenzal::Utils::AddToCount(level->Attempts, 1);
    Owner().Save();
}

void ProgressController::OnLevelEnded(const LevelResultInfo& result, const LevelInfo& levelInfo) {
    const bool won = result.IsWon();
    Engine::Debug::Log("LEVEL ENDED " + result.Id + " won : " + (won ? "True" : "False"));
    LevelProgress* level = state_.LevelsProgress.Find(result.Id);
    if (!level) throw std::runtime_error("OnLevelEnded cant find " + result.Id + " in dict state.LevelsProgress");
    // Read before the level is marked as completed below: it chooses the branch and the reward,
    // and afterwards a first win would look like a repeated one.
    const bool repeated = level->IsCompleted();
    // A lost level changes nothing here; its attempt was already counted by OnLevelStarted.
    if (!won) return;

    if (repeated) {
        SetNextRepeatableLevelId(levelInfo.Name);
    } else {
        AddStars(1);
        // Must be set before UpdateLevelsProgress, which unlocks the following level only when it
        // finds this one completed.
        level->State = LevelState::COMPLETED;
        MapController::Instance()->UpdateProgress();
        UpdateLevelsProgress();
        // The chest gets its star even when AddStars adds none because the tasks have collected
        // all of theirs.
        if (auto* chest = RegisteredAs<IStarsChest>(Owner())) chest->AddReceivedStars(1);
    }

    const auto* rewards = RegisteredAs<ILevelRewards>(Owner());
    // Without a registered rewards controller the win still counts but pays zero.
    const Common::PriceInfo reward =
        rewards ? rewards->CalcRewardForLevel(repeated, levelInfo.DifficultyLevel) : Common::PriceInfo::Zero();
    BalanceController::Instance()->AddBalance(reward);
    if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->WinGoldFlow(reward.HardCurrency(), result.Id);
}

void ProgressController::AddStars(int value) {
    const auto* tasks = RegisteredAs<ITaskProgress>(Owner());
    // With no task controller registered, stars are added without this limit.
    if (tasks && tasks->AllStarsIsCollected()) return;
    SetStars(Quenzal::Utils::SaturatingAdd(GetStarsOnCurrentMap(), value));
}

void ProgressController::SetStars(int value) {
    state_.PlayerProgress.StarsQuantity.Set(state_.PlayerProgress.CurrentMapId, value);
    // The event carries the new total of the current map, not the number of stars added.
    Quenzal::Events::EventManager::Fire(Tovask::Events::StarsChanged{value});
}

void ProgressController::OnMapChanged(const std::string& mapId) {
    auto batch = Owner().BeginUnsaveGroup();
    state_.PlayerProgress.CurrentMapId = mapId;
    Owner().Save();
}

void ProgressController::UnlockLevel(const std::string& levelId) {
    LevelProgress* level = FindLevelWithLog(levelId);
    if (!level) return;
    // Sets ACTIVE whatever the state was, so a completed level passed here would lose its
    // completion. UpdateLevelsProgress passes disabled levels only.
    level->State = LevelState::ACTIVE;
    Owner().Save();
}

void ProgressController::UpdateLevelsProgress() {
    const std::vector<std::string>& order = LevelOrder();
    std::vector<std::string> disabled;
    // The disabled levels are gathered before the loop starts changing states.
    GetDisabledLevelsIds(order, disabled);
    for (const std::string& id : disabled) {
        const LevelProgress* prev = TryGetPrevLevelProgress(id);
        const bool first = id == order.front();
        // A level just unlocked is active, not completed, so unlocking does not run on down the
        // list: with level 1 completed and 2 and 3 disabled, 2 opens and 3 stays closed. A
        // previous level without a record does not hold its successor back.
        if (first || !prev || prev->IsCompleted()) UnlockLevel(id);
    }
}

void ProgressController::SetNextRepeatableLevelId(const std::string& curLevelId) {
    const std::string* next = MapController::Instance()->Structure().GetNextRepeatableLevelid(curLevelId);
    // With no next level the id is emptied, which sends GetActiveRepeatableLevelId back to the
    // front of the queue.
    state_.PlayerProgress.CurrentLevelIdInInfinityMode = next ? *next : std::string();
}

// Adds only what is missing, so a loaded save keeps its progress and can be passed through again.
// An empty current map is the exception: it resets the player's data.
void ProgressController::InitState() {
    const DefsController& defs = *DefsController::Instance();
    // Levels that the definitions have and the save does not get a fresh record here; without one,
    // OnLevelEnded would throw for them.
    for (const std::string& id : defs.AllLevelsIds())
        if (!state_.LevelsProgress.Contains(id)) state_.LevelsProgress.Set(id, LevelProgress(id));
    if (state_.PlayerProgress.CurrentMapId.empty()) {
        // Replaces the stars and the repeat level too, so the star counts have to be filled in
        // after this step.
        state_.PlayerProgress = PlayerProgressData();
        if (!defs.Defs().Maps.empty()) state_.PlayerProgress.CurrentMapId = defs.Defs().Maps.begin()->first;
    }
    for (const auto& [mapId, map] : defs.Defs().Maps)
        if (!state_.PlayerProgress.StarsQuantity.Contains(mapId)) state_.PlayerProgress.StarsQuantity.Set(mapId, 0);
    MapController& map = *MapController::Instance();
    // The map controller comes last, when the level records, the current map and the star counts
    // are in place.
    map.InitState();
    map.UpdateZones();
    Owner().Save();
}

bool ProgressController::AllowDevelopmentOperation(const char* name) {
    if (Engine::Application::IsDevelopmentBuild()) return true;
    Log::TraceWarningFormat(LogTag::State, "ProgressController. {0} is a development operation", name);
    return false;
}

void ProgressController::ResetProgress() {
    if (!AllowDevelopmentOperation("ResetProgress")) return;
    state_ = ProgressState();
    MapController& map = *MapController::Instance();
    map.ResetProgress();
    // Refills the emptied state; until then no current map is set and reading its stars would
    // throw.
    InitState();
    Owner().Save();
    map.GoToMap(LoadingMode::Tip);
}

void ProgressController::CompleteAllLevels() {
    if (!AllowDevelopmentOperation("CompleteAllLevels")) return;
    {
        // The group ends with this inner block, before the map is loaded below.
        auto batch = Owner().BeginUnsaveGroup();
        for (const std::string& id : DefsController::Instance()->AllLevelsIds()) {
            LevelProgress* level = FindLevelWithLog(id);
            // Completed levels are passed over, so a second run adds neither stars nor attempts.
            if (!level || level->IsCompleted()) continue;
            level->State = LevelState::COMPLETED;
            AddStars(1);
            level->Attempts = Quenzal::Utils::AddToCount(level->Attempts, 1);
        }
    }
    MapController::Instance()->GoToMap(LoadingMode::Tip);
}

void ProgressController::CheatResetAttempts(const std::string& levelId) {
    if (!AllowDevelopmentOperation("CheatResetAttempts")) return;
    LevelProgress* level = state_.LevelsProgress.Find(levelId);
    if (!level) return;
    level->Attempts = 0;
    Owner().Save();
}

void ProgressController::CheatChangeAttempts(const std::string& levelId, int value) {
    if (!AllowDevelopmentOperation("CheatChangeAttempts")) return;
    LevelProgress* level = state_.LevelsProgress.Find(levelId);
    if (!level) return;
    level->Attempts = Quenzal::Utils::AddToCount(level->Attempts, value);
    Owner().Save();
}

}  // namespace Velmoran::State
