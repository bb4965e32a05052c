#pragma once
#include <string>
#include <string_view>

#include "state/defs/economy/BoosterType.h"
#include "state/level/LevelAttemptStats.h"

namespace Velmoran::State {

// Queries over one attempt's statistics, for the level controller and the
// daily tasks.
struct LevelAttemptStatsHelper {
    static int GetUsedBoosterCount(const LevelAttemptStats& stats, BoosterType type);
    static int GetActivatedPowerupsCount(const LevelAttemptStats& stats, LevelAttemptStats::PowerupKind kind);
    // A daily task's key: a booster, powerup or combination name (any letter
    // case) that the attempt counted, else a matched item id (exact); false
    // with 0 when none of them has it.
    static bool TryGetCountWithKey(const LevelAttemptStats& stats, const std::string& key, int& count);
    // The kind's or combination's name, as daily-task goals and analytics spell it.
    static std::string_view PowerupName(LevelAttemptStats::PowerupKind kind);
    static std::string_view ComboName(LevelAttemptStats::PowerupsComboKind kind);
    // A move was made or an in-level booster used.
    static bool HasAnyUserActions(const LevelAttemptStats& stats);
};

}  // namespace Velmoran::State
