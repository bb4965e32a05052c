#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/StateController.h"
#include "state/defs/DefsHolder.h"
#include "state/defs/DefsState.h"
#include "state/defs/level/LevelGoalsInfo.h"

namespace Velmoran::State {

// The one way every part reads the game definitions: owns the graph loaded
// at Init, caches the levels by id, and resolves the two remote A/B switches.
// Every record handed out belongs to the graph and lives as long as this
// controller; none may be kept across a rebuild of the game state.
class DefsController : public Quenzal::State::StateController<DefsController> {
public:
    static constexpr const char* WITCH_CINEMA_AB_KEY = "witch_cinema";
    static constexpr const char* UNLIMITED_LIVES_OFFER_AB_KEY = "unlimited_lives_offer";

    // Where applied A/B variants are reported (the analytics layer sets it;
    // nothing is reported while it is unset).
    using ABTestReporter = std::function<void(const std::string& key, int variant)>;
    static void SetABTestReporter(ABTestReporter reporter);

    using StateController::StateController;
    ~DefsController() override;

    void Init() override;
    void PostLocalLoad() override;
    void Reset() override;

    // An empty graph before Init has loaded the document.
    const DefsHolder& Defs() const;
    const CommonInfo& Common() const { return Defs().Common; }
    // Every level id in document order, repeats included.
    const std::vector<std::string>& AllLevelsIds() const { return allLevelsIds_; }

    // The logged look-ups: an unknown id logs "<Type> with id='<id>' not
    // found!" (tag Defs) and gives null (0 for the level index).
    const LevelInfo* GetLevelInfoById(const std::string& levelId) const;
    int GetLevelIndexById(const std::string& levelId) const;
    const LevelSceneInfo* GetLevelSceneInfoById(const std::string& id) const;
    const LevelFieldInfo* GetLevelFieldInfoById(const std::string& fieldId) const;
    const AnomalyInfo* GetAnomalyInfoById(const std::string& id) const;
    const QuestInfo* GetQuestInfoById(const std::string& questId) const;

    // Silent look-ups: false (or null) when unknown.
    bool TryGetAnomalyInfoById(const std::string& id, const AnomalyInfo*& info) const;
    bool TryGetFieldItemInfoById(const std::string& id, const FieldItemInfo*& info) const;
    // The first booster set, in document order, of that booster.
    bool TryFindBoosterPackInfo(BoosterName booster, const BoosterSetInfo*& info) const;
    // Null when no set has that id.
    const BoosterSetInfo* GetBoosterPackInfo(const std::string& id) const { return Defs().BoosterSets.Find(id); }
    const LevelInfo* FindLevelInfo(const std::string& levelId) const;
    const PurchaseInfo* FindPurchaseInfo(const std::string& id) const;
    const TutorialInfo* FindTutorialInfo(const std::string& id) const;
    const BoosterInfo* FindBoosterInfo(const std::string& id) const;

    bool TryGetDifficultyScenario(const std::string& scenarioId, const DifficultyScenarioInfo*& scenario) const;
    // The level's own scenario when it has an id, else the one it names, else
    // the common default.
    bool TryGetDifficultyScenario(const LevelInfo& level, const DifficultyScenarioInfo*& scenario) const;
    bool TryGetDifficultyCurve(const std::string& curveId, const DifficultyCurveInfo*& curve) const;
    // The chance curve when `chanceDraw` (a draw of [0, 1]) is at most the
    // scenario's chance, else the curve of the latest attempt entry at or
    // below `attempt`.
    bool TryGetDifficultyCurve(const DifficultyScenarioInfo& scenario, int attempt, float chanceDraw,
                               const DifficultyCurveInfo*& curve) const;

    // Clears `goals`, then adds the level's goals and those of every sublevel.
    static void GetAllLevelGoals(const LevelInfo& level, LevelGoalCounts& goals);
    static void AddLevelGoals(const LevelGoalsInfo& levelGoals, LevelGoalCounts& goals);

    // The variant chosen by the remote A/B value (the first one when the
    // value is out of range), or the shared Empty record without variants.
    const WitchCinemaInfo& GetWitchCinemaInfo() const;
    const UnlimitedLivesInfo& GetUnlimitedLivesInfo() const;

private:
    void CasheLevelInfo();
    void OnRemoteSettingsFetched();
    void ValidateAndFireVariant(const std::string& key, int count) const;
    void Unsubscribe();

    ::Velmoran::State::Defs::State state_;
    std::unordered_map<std::string, const LevelInfo*> levelInfoById_;
    std::unordered_map<std::string, int> levelIndexById_;
    std::vector<std::string> allLevelsIds_;
    int remoteConfigToken_ = 0;
};

}  // namespace Velmoran::State
