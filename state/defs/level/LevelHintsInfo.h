#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// Hint and arrow settings of a level. A new record holds what a level
// without a "hints" element gets.
struct LevelHintsInfo {
    float HintDelay = 7.0f;               // "hint_delay", seconds; 0 or less: no hints
    float HintDuration = 2.0f;            // "hint_duration"
    float HintRepeat = 3.0f;              // "hint_repeat"
    bool ShowHintFinger = false;          // "show_hint_finger"
    int MovesBetweenDirectionsShow = 10;  // "moves_between_directions_show"; 0 or less: no arrows
    bool ShowSpawnArrows = false;         // "show_spawn_arrows", true when "hints" exists
    bool ShowDestinationArrows = false;   // "show_destination_arrows", true when "hints" exists

    // Missing attributes keep the current values, except the two arrow flags,
    // which default to true.
    LevelHintsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
