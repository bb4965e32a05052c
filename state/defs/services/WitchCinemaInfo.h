#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// One A/B variant of the rewarded-video chain (element "witch_cinema").
struct WitchCinemaInfo {
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"

    // The shared record used when no variant is defined.
    static const WitchCinemaInfo Empty;

    WitchCinemaInfo& Load(pugi::xml_node element);
    static WitchCinemaInfo FromNode(pugi::xml_node element) { return WitchCinemaInfo{}.Load(element); }
};

}  // namespace Velmoran::State
