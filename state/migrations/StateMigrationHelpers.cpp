/*
 * Repairs loaded state by replaying completed levels against a fixed table, or by patching single
 * values left by older builds. The rebuild methods walk the level definitions through the records
 * of ProgressController and hand one column of the table to a callback or to MapController, so
 * level progress must be loaded before they run. They take no version: the caller decides whether
 * a save needs them. The patching methods compare the version themselves and, apart from the
 * first-dialogue one, return a bool that tells the caller whether the step applied.
 */
#include "state/migrations/StateMigrationHelpers.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/utils/Saturating.h"
#include "platform/Debug.h"
#include "state/DefsController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {
namespace {

// What the rebuild restores for a completed level; null where nothing.
struct RebuildEntry {
    // Compared with LevelInfo::Name as a whole string, so it must match the definition exactly.
    const char* level;
    const char* dialogue;
    // Usually the id that an earlier row shows as its dialogue: level_002_01 shows
    // "unlock_pet_owl" and level_003_01 completes the task of that name.
    const char* task;
    const char* quest;
    const char* zone;
};

// The size must equal the number of rows: a larger one still compiles, but the spare rows would
// hold a null level, which EntryOf would compare with a std::string. The first row must stay the
// first level, because TryMigrateDialogues reads it through front(). The order of the other rows
// has no effect on the result, since ids are applied in the order of the level definitions.
constexpr std::array<RebuildEntry, 39> kRebuild{{
    {"level_001_01", "unlock_characters_zone_01", "unlock_zone_01", nullptr, "zone_01"},
    {"level_002_01", "unlock_pet_owl", "unlock_characters_zone_01", nullptr, nullptr},
    {"level_003_01", "fix_house_zone_01", "unlock_pet_owl", nullptr, nullptr},
    {"level_004_01", "fix_fences_zone_01", "fix_house_zone_01", nullptr, nullptr},
    {"level_005_01", "speak_villagers_zone_01_01", "fix_fences_zone_01", nullptr, nullptr},
    {"level_006_01", "destroy_wall_zone_01", "speak_villagers_zone_01", nullptr, nullptr},
    {"level_008_01", "unlock_zone_02", "destroy_wall_zone_01", "dragons_wall_zone_01", nullptr},
    {"level_009_01", "unlock_characters_zone_02", "unlock_zone_02", nullptr, "zone_02"},
    {"level_010_01", "fix_bakery_zone_02", "unlock_characters_zone_02", nullptr, nullptr},
    {"level_012_01", "unlock_zone_03", "fix_bakery_zone_02", nullptr, nullptr},
    {"level_013_01", "unlock_characters_zone_03", "unlock_zone_03", nullptr, "zone_03"},
    {"level_014_01", "fix_mill_zone_03", "unlock_characters_zone_03", nullptr, nullptr},
    {"level_016_01", "plant_field_zone_01", "fix_mill_zone_03", nullptr, nullptr},
    {"level_017_01", "restore_the_garden_zone_01", "plant_field_zone_01", nullptr, nullptr},
    {"level_018_01", "harvest_zone_01", "restore_the_garden_zone_01", nullptr, nullptr},
    {"level_019_01", "grind_flour_zone_03", "harvest_zone_01", nullptr, nullptr},
    {"level_020_01", "revive_apple_tree_zone_03", "grind_flour_zone_03", nullptr, nullptr},
    {"level_021_01", "fix_fences_zone_03", "revive_apple_tree_zone_03", nullptr, nullptr},
    {"level_022_01", "collect_apples_zone_03", "fix_fences_zone_03", nullptr, nullptr},
    {"level_023_01", "fix_bridge_zone_03", "collect_apples_zone_03", nullptr, nullptr},
    {"level_024_01", "dragons_destroy_bridge_zone_03", nullptr, nullptr, nullptr},
    {"level_025_01", "bake_pies_zone_02", "fix_bridge_zone_03", "dragons_destroy_bridge_zone_03", nullptr},
    {"level_026_01", "revive_fertility_stone_zone_02", "bake_pies_zone_02", nullptr, nullptr},
    {"level_028_01", "fix_signboard_zone_02", "revive_fertility_stone_zone_02", nullptr, nullptr},
    {"level_029_01", "fix_fences_zone_02", "fix_signboard_zone_02", nullptr, nullptr},
    {"level_030_01", "fix_patio_zone_02", "fix_fences_zone_02", nullptr, nullptr},
    {"level_031_01", "green_patio_zone_02", "fix_patio_zone_02", nullptr, nullptr},
    {"level_032_01", "dragons_fight_zone_02", "green_patio_zone_02", nullptr, nullptr},
    {"level_034_01", "unlock_zone_04", "dragons_fight_zone_02", "dragon_fight_zone_02", nullptr},
    {"level_035_01", "unlock_characters_zone_04", "unlock_zone_04", nullptr, "zone_04"},
    {"level_036_01", "clear_lake_zone_04", "unlock_characters_zone_04", nullptr, nullptr},
    {"level_038_01", "heal_owl_zone_04", "clear_lake_zone_04", nullptr, nullptr},
    {"level_040_01", "revive_fertility_stone_zone_04", "heal_owl_zone_04", nullptr, nullptr},
    {"level_042_01", "banish_dragon_zone_04", "revive_fertility_stone_zone_04", nullptr, nullptr},
    {"level_045_01", "fix_house_zone_04", "banish_dragon_zone_04", nullptr, "zone_05"},
    {"level_047_01", "fix_garden_zone_04", "fix_house_zone_04", nullptr, nullptr},
    {"level_048_01", "fix_mailbox_zone_04", "fix_garden_zone_04", nullptr, nullptr},
    {"level_049_01", "fix_pointer_zone_04", "fix_mailbox_zone_04", nullptr, nullptr},
    {"level_050_01", "LAST_DIALOGUE_zone_04", "fix_pointer_zone_04", nullptr, nullptr},
}};

constexpr std::array<const char*, 3> kOpeningDialogues{"unlock_zone_01", "unlock_zone_01_02",
                                                       "unlock_zone_01_after_level"};
// Repeats the second element of kOpeningDialogues, so a renamed id has to change in both places.
constexpr const char* kSecondOpeningDialogue = "unlock_zone_01_02";
constexpr const char* kStartupBoostersLevel = "level_006_01";
constexpr const char* kOldDailyItem = "acorn";
constexpr const char* kNewDailyItem = "raspberry";

// Linear search that returns a pointer into the constant table, valid for the whole run. An id
// without a row, such as "level_007_01", gives null, and callers then restore nothing for it.
const RebuildEntry* EntryOf(const std::string& levelId) {
    const auto found =
        std::find_if(kRebuild.begin(), kRebuild.end(), [&](const RebuildEntry& e) { return levelId == e.level; });
    return found == kRebuild.end() ? nullptr : &*found;
}

// Calls visit(level id) for every completed level up to the first level
// started and not completed; levels without a record are passed over.
template <class Visit>
void WalkCompletedLevels(Visit visit) {
    const ProgressController& progress = *ProgressController::Instance();
    // The order of the definitions decides both the order of the visits and where the walk ends.
    for (const LevelInfo& level : DefsController::Instance()->Defs().Levels) {
        const LevelProgress* record = progress.TryGetLevelProgress(level.Name);
        if (!record) continue;
        // Leaves the whole walk, not just this level. With levels 1 and 2 completed, 3 started and
        // 4 completed, the visits are 1 and 2; with no record at all for 3, they are 1, 2 and 4.
        if (!record->IsCompleted()) return;
        visit(level.Name);
    }
}

// Applies the column `field` of the completed levels' entries.
void Rebuild(const char* RebuildEntry::*field, const StateMigrationHelpers::Apply& apply) {
    // The member pointer picks the column, so one walk serves tasks, quests and zones. A completed
    // level is skipped both when it has no row and when its row is null in that column.
    WalkCompletedLevels([&](const std::string& levelId) {
        const RebuildEntry* entry = EntryOf(levelId);
        if (entry && entry->*field) apply(entry->*field);
    });
}

}  // namespace

void StateMigrationHelpers::TryMigrateDialogues(const Apply& markShown) {
    WalkCompletedLevels([&](const std::string& levelId) {
        // The opening dialogues are in no row's dialogue column, so they are added here, ahead of
        // the level's own one. Completing level_001_01 thus marks four ids, the last being
        // "unlock_characters_zone_01". This extra step is why the method does its own walk instead
        // of calling Rebuild.
        if (levelId == kRebuild.front().level)
            for (const char* opening : kOpeningDialogues) markShown(opening);
        const RebuildEntry* entry = EntryOf(levelId);
        if (entry && entry->dialogue) markShown(entry->dialogue);
    });
}

// With the first three levels completed, the ids passed on are "unlock_zone_01",
// "unlock_characters_zone_01" and "unlock_pet_owl". level_024_01 has no task and adds none.
void StateMigrationHelpers::TryMigrateMapTasks(const Apply& completeTask) { Rebuild(&RebuildEntry::task, completeTask); }

void StateMigrationHelpers::TryMigrateMapQuests() {
    // MapController is looked up when an id is applied, so it must exist by then; a save whose
    // completed levels name no quest does not reach it.
    Rebuild(&RebuildEntry::quest, [](const std::string& id) { MapController::Instance()->CompleteQuest(id); });
}

void StateMigrationHelpers::TryMigrateZonesProgress() {
    // Levels 001, 009, 013, 035 and 045 carry a zone, so completing level_009_01 after
    // level_001_01 completes zone_01 and then zone_02.
    Rebuild(&RebuildEntry::zone, [](const std::string& id) { MapController::Instance()->CompleteZone(id); });
}

void StateMigrationHelpers::TryMigrateFirstDialogues(int version, const Apply& markShown) {
    // Needs no completed level. If the dialogue rebuild runs for the same save, markShown can
    // receive this id twice.
    if (version <= FIRST_DIALOGUES_LAST_VERSION) markShown(kSecondOpeningDialogue);
}

bool StateMigrationHelpers::TryMigrateMapStars(int version, int total, int done) {
    if (version > MAP_STARS_LAST_VERSION) return false;
    ProgressController& progress = *ProgressController::Instance();
    const PlayerProgressData& player = progress.PlayerProgress();
    const int* stars = player.StarsQuantity.Find(player.CurrentMapId);
    // Stars the save does not hold for its map are none to cap.
    if (!stars) return false;
    // In 64 bits: a held count far below zero must not wrap into a grant.
    const std::int64_t held = *stars;
    // What the tasks still need, less what is held; below zero there is a surplus. With total 10,
    // done 6 and held 7 it is -3, and the stars drop to 4.
    const std::int64_t excess = std::int64_t{total} - done - held;
    if (excess < 0) {
        // held + excess equals total - done, which is below held here, so the value still fits an
        // int. The floor matters when done exceeds total: with total 10, done 12 and held 5 the
        // sum is -2 and 0 is stored.
        progress.SetStars(std::max<std::int64_t>(held + excess, 0));
        Engine::Debug::Log("sucsess migrate stars count:" + std::to_string(excess));
    }
    // Also true when there was no surplus and the stars stayed as they were.
    return true;
}

bool StateMigrationHelpers::TryMigrateStartupBoosters(
    int version, const std::function<bool(const std::vector<BoosterName>&)>& open) {
    if (version > STARTUP_BOOSTERS_LAST_VERSION) return false;
    // Reads level progress, which must be loaded by now. The false returned here looks the same to
    // the caller as a false from `open`.
    if (!ProgressController::Instance()->IsLevelCompleted(kStartupBoostersLevel)) return false;
    return open({BoosterName::STARTUP_BOMB, BoosterName::STARTUP_LAMP, BoosterName::STARTUP_ROCKET});
}

bool StateMigrationHelpers::TryMigrateChests(int version, int& receivedChestsCount, int receivedStars,
                                             int starsPerChest) {
    // Besides the version, this keeps a zero divisor out of the division below.
    if (version > CHESTS_LAST_VERSION || starsPerChest <= 0) return false;
    const ProgressController& progress = *ProgressController::Instance();
    int completed = 0;
    // Counts completed levels over the full id list, so unlike WalkCompletedLevels it does not
    // stop at an unfinished one.
    for (const std::string& id : DefsController::Instance()->AllLevelsIds())
        if (progress.IsLevelCompleted(id)) ++completed;
    // With 20 levels completed, 5 received stars and 10 stars per chest, 15 / 10 adds one chest.
    // Division truncates towards zero, so a difference of -25 takes two chests away. receivedStars
    // is not updated here, so running the step twice on the same values would add the chests
    // twice.
    receivedChestsCount = std::max(0, receivedChestsCount + (completed - receivedStars) / starsPerChest);
    return true;
}

bool StateMigrationHelpers::TryMigrateDailyTasks(int version, std::map<std::string, int>& itemsProgress) {
    if (version > DAILY_TASKS_LAST_VERSION) return false;
    const auto acorn = itemsProgress.find(kOldDailyItem);
    if (acorn != itemsProgress.end()) {
        // Creates the new item at 0 when it is missing. Inserting into a std::map keeps iterators
        // valid, so `acorn` can still be read on the next line; a hash map would not promise that.
        int& merged = itemsProgress[kNewDailyItem];
        merged = MergeCounts(merged, acorn->second, kNewDailyItem);
        // Must follow the merge, which reads the old count. With acorn 3 and raspberry 2 this
        // leaves raspberry 5, and a second run finds no acorn to add again.
        itemsProgress.erase(kOldDailyItem);
    }
    return true;
}

int StateMigrationHelpers::MergeCounts(int held, int added, const std::string& what) {
    const int merged = Quenzal::Utils::AddToCount(held, added);
    // The exact sum is taken in 64 bits, because an int sum could overflow before it was compared.
    // For 2147483600 + 100 it is 2147483700, which differs from the INT_MAX kept, so the clamp is
    // logged.
    if (merged != std::int64_t{held} + added)
        Engine::Debug::LogError("StateMigrationHelpers. " + what + ": " + std::to_string(held) + " + " +
                                std::to_string(added) + " is out of range, " + std::to_string(merged) + " used");
    return merged;
}

}  // namespace Velmoran::State
