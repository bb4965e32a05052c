#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/TimeDelta.h"

namespace Velmoran::State {

// The piggy bank (element "piggy_bank" of "common"): won levels fill its pot
// with their gold times the multiplier, up to the maximum; from the minimum
// the pot can be bought.
struct PiggyBankInfo {
    std::string PurchaseId;     // "purchase_id": the store product of the pot
    int MinGoldCollect = 0;     // "min_gold_collect"
    int MaxGoldCollect = 0;     // "max_gold_collect"
    int LevelRewardMultiplier = 0;  // "level_reward_multiplier"
    // Each "force_show_interval" / "time" (ms): the pauses between the
    // openings of a full pot, used in turn.
    std::vector<Quenzal::State::Common::TimeDelta> ForceShowIntervals;

    PiggyBankInfo& Load(pugi::xml_node element);
    static PiggyBankInfo FromNode(pugi::xml_node element) { return PiggyBankInfo{}.Load(element); }
};

}  // namespace Velmoran::State
