#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/tutorial/TutorialStepInfo.h"

namespace Velmoran::State {

// A tutorial (element "tutorial" of "tutorials"). Its rule is checked with
// IsDoneOrEmpty, so a tutorial without "condition" may always begin.
struct TutorialInfo {
    std::string Id;
    int Index = 0;                        // position among all "tutorial" elements
    std::string LevelId;                  // "level_id": the level it belongs to
    AccesibilityConditionInfo Condition;  // first "condition"
    std::string Depend;                   // "depend": a tutorial that must be finished too
    std::vector<TutorialStepInfo> Steps;  // each "step", in order
    std::vector<std::string> Blockers;    // each "blocker" "id": all must be finished first

    TutorialInfo() = default;
    TutorialInfo(std::string id, int index) : Id(std::move(id)), Index(index) {}

    // A step or blocker that does not read raises XmlError.
    TutorialInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
