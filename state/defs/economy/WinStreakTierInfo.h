#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace Velmoran::State {

// One tier of the win streak (a "tier" of "win_streak"): the powerups a full
// dial places and the dial's size in degrees.
struct WinStreakTierInfo {
    // The "id" of each "reward" child: a powerup kind name, "ROCKET" for a
    // rocket of either direction.
    std::vector<std::string> Rewadrs;
    int DegreesCount = 0;  // "degrees_count"

    // No powerups and no dial.
    static const WinStreakTierInfo& Empty();

    // A "reward" without an id throws XmlError.
    WinStreakTierInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
