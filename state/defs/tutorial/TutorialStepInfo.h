#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/PositionInfo.h"

namespace Velmoran::State {

// One step of a tutorial (element "step"): the game event that moves it on,
// the one that moves it back, and what the level does while it is current.
struct TutorialStepInfo {
    int Index = 0;            // position within its tutorial
    bool Pause = false;       // "pause": the game stands still during the step
    float SpeedUp = 1.0f;     // "speed_up": the game's time scale during the step
    std::string Event;        // "event", required
    std::string Param;        // "param": empty matches any parameter
    std::string RevEvent;     // "rev_event": empty never moves back
    std::string RevParam;     // "rev_param"
    // Each "custom_option" "id" to its "value"; a later id replaces the earlier.
    std::map<std::string, std::string, std::less<>> CustomOptions;
    std::vector<Common::PositionInfo> HighlightCells;    // "highlight_cell", in order
    std::vector<Common::PositionInfo> ForcedBatTargets;  // "forced_bat_target", in order
    // Each present only when its element carries both "col" and "row".
    std::optional<Common::PositionInfo> ForcedHint;      // "forced_hint"
    std::optional<Common::PositionInfo> LateForcedHint;  // "late_forced_hint"
    std::optional<Common::PositionInfo> NextForcedHint;  // "next_forced_hint"
    std::optional<Common::PositionInfo> FingerHint;      // "finger_hint"

    TutorialStepInfo() = default;
    explicit TutorialStepInfo(int index) : Index(index) {}

    // A missing or empty "event", or a "custom_option" without an "id", raises XmlError.
    TutorialStepInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
