#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/utils/EnumHelpers.h"
#include "common/BoosterName.h"

namespace Velmoran::State {

// How saves of older builds are repaired while they load. There is no pass
// of its own: each controller's Load compares the version of the save being
// loaded (GameState::Version at that moment) with the thresholds below and
// ignores its element, rebuilds its state from the completed levels, or
// patches what it loaded. Versions count major * 1000000 + minor * 10000 +
// revision * 100 + QA revision; a save without one reads as 0 and gets every
// step.
struct StateMigrationHelpers {
    // 3.0.0: older saves carry no progress, map, dialogues, pets or tasks.
    static constexpr int FIRST_META_VERSION = 3000000;
    // 3.2.6: older map, dialogue and task states are rebuilt from the levels.
    static constexpr int REBUILT_META_VERSION = 3020600;
    static constexpr int CLOSED_BOOSTERS_LAST_VERSION = 3020599;
    static constexpr int STARTUP_BOOSTERS_LAST_VERSION = 3030199;
    static constexpr int CHESTS_LAST_VERSION = 3049999;
    static constexpr int FIRST_DIALOGUES_LAST_VERSION = 3050699;
    static constexpr int MAP_STARS_LAST_VERSION = 3111399;
    static constexpr int DAILY_TASKS_LAST_VERSION = 3129999;

    // The ids of one step of the rebuild, marked or completed in that order.
    using Apply = std::function<void(const std::string& id)>;

    static bool NeedResetProgress(int version) { return version < FIRST_META_VERSION; }
    static bool TryMigrateProgress(int version) { return version < REBUILT_META_VERSION; }

    // The rebuild walks over the level definitions in order: completed levels
    // get their table entry applied, levels without a record are passed over,
    // and the first level started but not completed ends the walk.
    // Dialogues shown (after the first level, the three opening ones first).
    static void TryMigrateDialogues(const Apply& markShown);
    // Tasks completed, each with its reward paid: nothing in such a save
    // tells whether its balance holds it.
    static void TryMigrateMapTasks(const Apply& completeTask);
    static void TryMigrateMapQuests();
    static void TryMigrateZonesProgress();
    // The second opening dialogue of the first zone, for saves up to 3.5.6.
    static void TryMigrateFirstDialogues(int version, const Apply& markShown);

    // Up to 3.11.13: the current map's stars lowered so that the stars put
    // into its tasks (`done`) and those held never exceed what its tasks need
    // (`total`). True when it applied; a save without stars for its current
    // map has nothing to cap.
    static bool TryMigrateMapStars(int version, int total, int done);
    // Up to 3.2.5: every booster closed (states keyed by lower-case name).
    template <class States>
    static bool TryMigrateBoosters(int version, States& states);
    // The old super rocket becomes lamps: its count and opened flag go to the
    // lamp's state (made when missing). True when there was one to merge.
    template <class States>
    static bool TryExchangeRocketToLamp(States& states);
    // Up to 3.3.1 with level_006_01 completed: the three startup boosters
    // opened through `open`, whose result is returned; false otherwise.
    static bool TryMigrateStartupBoosters(int version,
                                          const std::function<bool(const std::vector<BoosterName>&)>& open);
    // Up to 3.4.x: one chest for every `starsPerChest` completed levels not yet
    // counted as received stars. The count never drops below 0, and a rule of
    // 0 stars per chest leaves it as it is. True when it applied.
    static bool TryMigrateChests(int version, int& receivedChestsCount, int receivedStars, int starsPerChest);
    // Up to 3.12.x: the day's "acorn" progress is counted as "raspberry",
    // added to what "raspberry" holds already. True when it applied.
    static bool TryMigrateDailyTasks(int version, std::map<std::string, int>& itemsProgress);

    // Two counts merged into one, held at INT_MAX (logged, naming `what`) where
    // their sum would pass it.
    static int MergeCounts(int held, int added, const std::string& what);
};

template <class States>
bool StateMigrationHelpers::TryMigrateBoosters(int version, States& states) {
    if (version > CLOSED_BOOSTERS_LAST_VERSION) return false;
    for (auto& [name, state] : states) state.Opened = false;
    return true;
}

template <class States>
bool StateMigrationHelpers::TryExchangeRocketToLamp(States& states) {
    const auto rocket = states.find(Tovask::Helpers::EnumHelpers::ToLower(BoosterName::STARTUP_SUPER_ROCKET));
    if (rocket == states.end()) return false;
    const auto old = rocket->second;
    states.erase(rocket);
    const std::string lampName = Tovask::Helpers::EnumHelpers::ToLower(BoosterName::STARTUP_LAMP);
    auto lamp = states.find(lampName);
    if (lamp == states.end()) {
        lamp = states.emplace(lampName, typename States::mapped_type{}).first;
        lamp->second.Name = BoosterName::STARTUP_LAMP;
        lamp->second.Count = 0;
    }
    lamp->second.Count = MergeCounts(lamp->second.Count, old.Count, lampName);
    lamp->second.Opened = lamp->second.Opened || old.Opened;
    return true;
}

}  // namespace Velmoran::State
