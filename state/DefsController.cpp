/*
 * Answers look-ups into the loaded definitions and picks the remote A/B variants. Init loads the
 * graph and indexes its levels; PostLocalLoad then subscribes to the remote config, whose updates
 * report the variants in force and tell the owning game state that the definitions changed.
 * Look-ups go through Defs(), which falls back to a shared empty graph, so before Init they find
 * nothing instead of following a null pointer. The level maps point into the graph's level list
 * and must be rebuilt whenever that list changes.
 */
#include "state/DefsController.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/logging/Log.h"
#include "platform/RemoteConfig.h"
#include "platform/TypeName.h"
#include "state/GameState.h"

namespace Velmoran::State {
namespace {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

// Built on first use and shared by all controllers, so a reporter can be set before any controller
// exists.
DefsController::ABTestReporter& Reporter() {
    static DefsController::ABTestReporter reporter;
    return reporter;
}

void LogNotFound(std::string_view typeName, const std::string& id) {
    Log::TraceErrorFormat(LogTag::Defs, "{0} with id='{1}' not found!", typeName, id);
}

template <class T>
const T* GetFromDictWithLog(const DefsDict<T>& dict, const std::string& id) {
    const T* record = dict.Find(id);
    if (!record) LogNotFound(Engine::TypeName<T>(), id);
    return record;
}

// The variant at the remote index, the first one for an index out of range,
// null without variants.
template <class T>
const T* ResolveVariant(const std::vector<T>& variants, const char* key) {
    if (variants.empty()) return nullptr;
    // Read anew on each call, so a changed remote value takes effect with no cached choice to
    // clear.
    const int index = Engine::RemoteConfig::GetInt(key, 0);
    // With three variants, index 2 picks the last one, while 3 and -1 both pick the first.
    const bool inRange = index >= 0 && index < static_cast<int>(variants.size());
    return &variants[inRange ? static_cast<std::size_t>(index) : 0];
}

}  // namespace

void DefsController::SetABTestReporter(ABTestReporter reporter) { Reporter() = std::move(reporter); }

// The listener captures this controller, so it has to be removed before the object goes.
DefsController::~DefsController() { Unsubscribe(); }

const DefsHolder& DefsController::Defs() const {
    static const DefsHolder empty;
    return state_.Defs ? *state_.Defs : empty;
}

void DefsController::Init() {
    state_.Defs = DefsHolder::CreateFromAssets();
    // Must follow the load, because the index is built from the graph just stored.
    CasheLevelInfo();
}

void DefsController::PostLocalLoad() {
    // The token can hold just one subscription, so an earlier one is dropped before a new one is
    // made.
    Unsubscribe();
    remoteConfigToken_ = Engine::RemoteConfig::AddUpdatedListener([this] { OnRemoteSettingsFetched(); });
    // Values that came from the server before this subscription are handled at once instead of
    // waiting for the next update.
    if (Engine::RemoteConfig::ValuesFromServer()) OnRemoteSettingsFetched();
}

void DefsController::Reset() {
    StateController::Reset();
    Unsubscribe();
}

// A token of 0 means no subscription, so calling this from Reset and again from the destructor
// removes the listener once.
void DefsController::Unsubscribe() {
    if (remoteConfigToken_ != 0) Engine::RemoteConfig::RemoveUpdatedListener(remoteConfigToken_);
    remoteConfigToken_ = 0;
}

// A repeated level id keeps its first record, and its index is that of the
// first record too, so that the two look-ups name the same level.
void DefsController::CasheLevelInfo() {
    allLevelsIds_.clear();
    levelInfoById_.clear();
    levelIndexById_.clear();
    const auto& levels = Defs().Levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelInfo& level = levels[i];
        allLevelsIds_.push_back(level.Name);
        // For the ids A, B, A the id list gets three entries, A keeps index 0 and B gets 1; the
        // second A is logged and skipped.
        if (!levelInfoById_.try_emplace(level.Name, &level).second) {
            Log::TraceErrorFormat(LogTag::Defs, "Dublicated key = '{0}' for value {1} = '{2}'", level.Name,
                                  Engine::TypeName<LevelInfo>(), level);
            continue;
        }
        levelIndexById_.emplace(level.Name, static_cast<int>(i));
    }
}

const LevelInfo* DefsController::GetLevelInfoById(const std::string& levelId) const {
    const LevelInfo* level = FindLevelInfo(levelId);
    if (!level) LogNotFound(Engine::TypeName<LevelInfo>(), levelId);
    return level;
}

const LevelInfo* DefsController::FindLevelInfo(const std::string& levelId) const {
    const auto it = levelInfoById_.find(levelId);
    return it != levelInfoById_.end() ? it->second : nullptr;
}

// The first level and an unknown id both give 0; FindLevelInfo tells the two apart.
int DefsController::GetLevelIndexById(const std::string& levelId) const {
    const auto it = levelIndexById_.find(levelId);
    if (it != levelIndexById_.end()) return it->second;
    LogNotFound("Int32", levelId);
    return 0;
}

const LevelSceneInfo* DefsController::GetLevelSceneInfoById(const std::string& id) const {
    return GetFromDictWithLog(Defs().LevelScenes, id);
}

const LevelFieldInfo* DefsController::GetLevelFieldInfoById(const std::string& fieldId) const {
    return GetFromDictWithLog(Defs().Fields, fieldId);
}

const AnomalyInfo* DefsController::GetAnomalyInfoById(const std::string& id) const {
    return GetFromDictWithLog(Common().Anomalies, id);
}

const QuestInfo* DefsController::GetQuestInfoById(const std::string& questId) const {
    return GetFromDictWithLog(Defs().MapQuests, questId);
}

// The output is overwritten even on failure, when it becomes null.
bool DefsController::TryGetAnomalyInfoById(const std::string& id, const AnomalyInfo*& info) const {
    info = Common().Anomalies.Find(id);
    return info != nullptr;
}

bool DefsController::TryGetFieldItemInfoById(const std::string& id, const FieldItemInfo*& info) const {
    info = Common().FieldItems.Find(id);
    return info != nullptr;
}

bool DefsController::TryFindBoosterPackInfo(BoosterName booster, const BoosterSetInfo*& info) const {
    info = nullptr;
    // The sets are keyed by their own id and not by booster, so this has to scan them.
    for (const auto& [id, set] : Defs().BoosterSets) {
        if (set.Booster == booster) {
            info = &set;
            return true;
        }
    }
    return false;
}

const PurchaseInfo* DefsController::FindPurchaseInfo(const std::string& id) const { return Defs().Purchases.Find(id); }

const TutorialInfo* DefsController::FindTutorialInfo(const std::string& id) const { return Defs().Tutorials.Find(id); }

const BoosterInfo* DefsController::FindBoosterInfo(const std::string& id) const { return Defs().Boosters.Find(id); }

bool DefsController::TryGetDifficultyScenario(const std::string& scenarioId,
                                              const DifficultyScenarioInfo*& scenario) const {
    scenario = Common().DifficultyAdjustment.Scenarios.Find(scenarioId);
    return scenario != nullptr;
}

bool DefsController::TryGetDifficultyScenario(const LevelInfo& level, const DifficultyScenarioInfo*& scenario) const {
    const DifficultyScenarioInfo& custom = level.Settings.CustomDifficultyScenario;
    // An embedded scenario without an id counts as not given.
    if (!custom.Id.empty()) {
        scenario = &custom;
        return true;
    }
    // The default steps in only when the level names no scenario; a named but unknown id fails
    // without falling back to it.
    const std::string& id =
        level.DifficultyScenarioId.empty() ? Common().DifficultyAdjustment.DefaultScenarioId : level.DifficultyScenarioId;
    scenario = nullptr;
    return !id.empty() && TryGetDifficultyScenario(id, scenario);
}

bool DefsController::TryGetDifficultyCurve(const std::string& curveId, const DifficultyCurveInfo*& curve) const {
    curve = Common().DifficultyAdjustment.Curves.Find(curveId);
    return curve != nullptr;
}

bool DefsController::TryGetDifficultyCurve(const DifficultyScenarioInfo& scenario, int attempt, float chanceDraw,
                                           const DifficultyCurveInfo*& curve) const {
    curve = nullptr;
    // With a chance of 0.25, draws of 0.2 and 0.25 take the chance curve and 0.3 goes on to the
    // attempt entries. Once this branch is taken, an unknown curve id gives false and the attempt
    // entries are not tried.
    if (chanceDraw <= scenario.Chance && !scenario.ChanceCurveId.empty()) {
        return TryGetDifficultyCurve(scenario.ChanceCurveId, curve);
    }
    std::vector<const AttemptCurveInfo*> entries;
    for (const auto& entry : scenario.DifficultyCurves)
        if (!entry.CurveId.empty()) entries.push_back(&entry);
    // Highest attempt first, so the first entry not above the given attempt is the closest one:
    // with entries for 1, 3 and 5, attempt 4 takes the entry for 3 and attempt 0 finds none. The
    // sort is stable, so of two entries with the same attempt the one listed first wins. Pointers
    // are sorted, which leaves the scenario's own order alone.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AttemptCurveInfo* a, const AttemptCurveInfo* b) { return a->Attempt > b->Attempt; });
    for (const AttemptCurveInfo* entry : entries)
        if (entry->Attempt <= attempt) return TryGetDifficultyCurve(entry->CurveId, curve);
    return false;
}

void DefsController::GetAllLevelGoals(const LevelInfo& level, LevelGoalCounts& goals) {
    goals.clear();
    AddLevelGoals(level.CommonGoals, goals);
    for (const auto& sublevel : level.Sublevels) AddLevelGoals(sublevel.SubGoals, goals);
}

void DefsController::AddLevelGoals(const LevelGoalsInfo& levelGoals, LevelGoalCounts& goals) {
    levelGoals.AddTo(goals);
}

const WitchCinemaInfo& DefsController::GetWitchCinemaInfo() const {
    const WitchCinemaInfo* variant = ResolveVariant(Defs().WitchCinemaVariants, WITCH_CINEMA_AB_KEY);
    return variant ? *variant : WitchCinemaInfo::Empty;
}

const UnlimitedLivesInfo& DefsController::GetUnlimitedLivesInfo() const {
    const UnlimitedLivesInfo* variant = ResolveVariant(Common().UnlimitedLivesVariants, UNLIMITED_LIVES_OFFER_AB_KEY);
    return variant ? *variant : UnlimitedLivesInfo::Empty;
}

// Runs at load and on each remote update, so the same variant may be reported more than once.
void DefsController::OnRemoteSettingsFetched() {
    ValidateAndFireVariant(WITCH_CINEMA_AB_KEY, static_cast<int>(Defs().WitchCinemaVariants.size()));
    ValidateAndFireVariant(UNLIMITED_LIVES_OFFER_AB_KEY, static_cast<int>(Common().UnlimitedLivesVariants.size()));
    Owner().OnDefsChange();
}

void DefsController::ValidateAndFireVariant(const std::string& key, int count) const {
    // A missing key is logged but not reported, while ResolveVariant asks for it with a default of
    // 0.
    if (!Engine::RemoteConfig::HasKey(key)) {
        Log::TraceError(LogTag::Defs,
                        "AB-test key '" + key + "' not found in remote config - will use default variant (0)");
        return;
    }
    int variant = Engine::RemoteConfig::GetInt(key, 0);
    // With two variants, a remote value of 2 is logged and reported as 0, which is also the
    // variant ResolveVariant picks, so the report matches what is in use.
    if (variant < 0 || variant >= count) {
        Log::TraceErrorFormat(LogTag::Defs,
                              "Invalid AB-test variant '{0}'='{1}' only '{2}' variants available. Will use default "
                              "variant (0)",
                              key, variant, count);
        variant = 0;
    }
    if (Reporter()) Reporter()(key, variant);
}

}  // namespace Velmoran::State
