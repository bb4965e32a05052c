#pragma once
#include <string>
#include <vector>

#include "state/StateController.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/level/LevelInfo.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/progress/ProgressState.h"

namespace Velmoran::State {

// The player's progress (save key "progress"): one record per defined level
// (state and play attempts), the current map, the stars held on each map and
// the next level of the repeat mode that follows the last level. A first win
// completes the level, unlocks the next, adds the star and pays the reward;
// the unlock rules of offers, tasks, quests, pets, dialogues and tutorials are
// evaluated here against the live state.
//
//   auto* progress = ProgressController::Instance();
//   if (progress->IsDone(quest.AccessibilityCondition)) ...
class ProgressController : public Quenzal::State::StateController<ProgressController> {
public:
    using Levels = OrderedDict<LevelProgress>;

    using StateController::StateController;

    // Read only from saves of state version 3000000 on.
    void Load(pugi::xml_node node) override;
    // Completes the loaded state against the definitions (InitState).
    void PostLocalLoad() override;
    void Save(pugi::xml_node elem) override;

    const PlayerProgressData& PlayerProgress() const { return state_.PlayerProgress; }
    const ProgressState& State() const { return state_; }

    // Null when the level has no record.
    const LevelProgress* TryGetLevelProgress(const std::string& levelId) const;
    static const LevelProgress* TryGetLevelProgress(const std::string& levelId, const Levels& levels);
    bool IsLevelCompleted(const std::string& levelId) const;
    static bool IsLevelCompleted(const std::string& levelId, const Levels& levels);
    // Throws std::out_of_range when the current map has no stars entry.
    int GetStarsOnCurrentMap() const;
    bool AllLevelsCompleted() const;
    // The level the start button plays: the last level once it is completed
    // (the repeat mode takes over), else the first level of the order that is
    // not completed; empty without levels. The overload reads other records
    // (a downloaded save's).
    std::string GetActiveLevelId() const;
    static std::string GetActiveLevelId(const Levels& levels);
    // The first id with a record that is not completed; null when none.
    const std::string* GetFirstActiveLevelId(const std::vector<std::string>& levelIds) const;
    // False when any id has an ACTIVE or DISABLED record; ids without one are skipped.
    bool IsAllLevelsCompleted(const std::vector<std::string>& levelIds) const;
    // The DISABLED ones among `levelIds`, in their order, into `result` (cleared first).
    void GetDisabledLevelsIds(const std::vector<std::string>& levelIds, std::vector<std::string>& result) const;
    // The record of the level before `levelId` in the level order; null for
    // the first level and when that level has no record. A level outside the
    // order throws std::runtime_error.
    const LevelProgress* TryGetPrevLevelProgress(const std::string& levelId) const;
    // The saved repeat level, else the head of the repeat queue; empty when
    // the queue is empty.
    std::string GetActiveRepeatableLevelId() const;

    bool IsDone(const AccesibilityConditionInfo& rule) const;
    bool IsDoneOrEmpty(const AccesibilityConditionInfo& rule) const;

    // One more play attempt; saves.
    void OnLevelStarted(const std::string& levelId);
    // A won level: a first win completes it, unlocks what follows and adds a
    // star; every win moves the repeat mode on when repeated, and pays the
    // reward. A level without a record throws std::runtime_error.
    void OnLevelEnded(const LevelResultInfo& result, const LevelInfo& levelInfo);
    // Dropped once the map's tasks have all the stars they need.
    void AddStars(int value);
    // Stored and announced (StarsChanged); no save.
    void SetStars(int value);
    void SubStars(int value) { SetStars(GetStarsOnCurrentMap() - value); }
    void OnMapChanged(const std::string& mapId);
    void UnlockLevel(const std::string& levelId);
    // Unlocks every DISABLED level of the order whose predecessor was
    // completed before the pass (the first level needs none).
    void UpdateLevelsProgress();
    // No save of its own.
    void SetNextRepeatableLevelId(const std::string& curLevelId);
    // A record for every defined level, the first map as current when none
    // is, a stars entry per map; then the map state; saves.
    void InitState();

    // Development operations: outside a development build each one only logs
    // its refusal.
    void ResetProgress();
    void CompleteAllLevels();
    void CheatResetAttempts(const std::string& levelId);
    void CheatChangeAttempts(const std::string& levelId, int value);

private:
    // The level's record; null (and the definitions' miss logged) when none.
    LevelProgress* FindLevelWithLog(const std::string& levelId);
    static bool AllowDevelopmentOperation(const char* name);

    ProgressState state_;
};

}  // namespace Velmoran::State
