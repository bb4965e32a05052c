#pragma once
#include <string>

#include <pugixml.hpp>

#include "common/TimeDelta.h"

namespace Velmoran::State {

// The rewarded-video settings (element "ads"): whether ads are on, the level
// whose completion unlocks them, and the cooldowns after a watched video
// (one for the add-moves placement, one shared by all others). A missing
// element or attribute keeps the default.
struct AdsInfo {
    Quenzal::State::Common::TimeDelta TimeBetweenAdCommon = Quenzal::State::Common::TimeDelta::FromMsLong(5 * 60 * 1000);
    Quenzal::State::Common::TimeDelta TimeBetweenAdMoves = Quenzal::State::Common::TimeDelta::FromMsLong(2 * 60 * 1000);
    std::string ActiveOnLevelId = "level_005_01";  // "active_on_level_id"
    bool IsDisabled = false;                        // "is_disabled"

    // "between_ad_common" and "between_ad_moves" carry their span in "time" (ms).
    AdsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
