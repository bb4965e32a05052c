#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/PriceInfo.h"
#include "common/TimeDelta.h"
#include "state/defs/DefsDict.h"
#include "state/defs/common/ExperimentalFeaturesInfo.h"
#include "state/defs/economy/FortuneWheelInfo.h"
#include "state/defs/economy/PiggyBankInfo.h"
#include "state/defs/economy/UnlimitedLivesInfo.h"
#include "state/defs/economy/WelcomeBackInfo.h"
#include "state/defs/economy/WinStreakInfo.h"
#include "state/defs/field/AnomalyInfo.h"
#include "state/defs/field/FieldItemInfo.h"
#include "state/defs/level/DifficultyAdjustmentInfo.h"
#include "state/defs/level/LevelRewardsInfo.h"
#include "state/defs/level/MatchExclamationInfo.h"

namespace Velmoran::State {

// The game-wide settings of the element "common": lives, start balance,
// level rewards, the timed features, difficulty, the level scene's switches
// and the catalogues of board items and blockers. Each feature reads its part.
struct CommonInfo {
    int MaxLives = 0;                                   // "max_lives"
    Quenzal::State::Common::TimeDelta RestoreLiveTime;  // "restore_live_time" / "time" (ms)
    Common::PriceInfo StartBalance;                     // "start_balance"
    Common::PriceInfo RestoreLivePrice;                 // "restore_live_price"
    // The six feature elements below are required.
    LevelRewardsInfo LevelRewards;                      // "level_rewards"
    FortuneWheelInfo FortuneWheel;                      // "fortune_wheel"
    WinStreakInfo WinStreak;                            // "win_streak"
    PiggyBankInfo PiggyBank;                            // "piggy_bank"
    WelcomeBackInfo WelcomeBack;                        // "welcome_back"
    std::vector<UnlimitedLivesInfo> UnlimitedLivesVariants;  // "unlimited_lives_variants" / each "unlimited_lives_offer"
    DifficultyAdjustmentInfo DifficultyAdjustment;      // "difficulty_adjustment"
    ExperimentalFeaturesInfo ExperimentalFeatures;      // "experimental_features"
    std::vector<MatchExclamationInfo> MatchExclamations;  // "match_exclamations" / each "exclamation"
    // "anomalies_break_order" / each "anomaly" / required "id": a blocker
    // kind ranks by its position here.
    std::vector<std::string> AnomaliesBreakOrder;
    DefsDict<FieldItemInfo> FieldItems;                 // "field_items" / each "item", by "id"
    DefsDict<AnomalyInfo> Anomalies;                    // "anomalies" / each "anomaly", by "id"

    // A missing required feature element throws XmlError naming it.
    CommonInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
