#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A tutorial (element "tutorial" of "tutorials"). Its rule is checked with
// IsDoneOrEmpty, so a tutorial without "condition" may always begin.
struct TutorialInfo {
    std::string Id;
    int Index = 0;                        // position among all "tutorial" elements
    std::string LevelId;                  // "level_id": the level it belongs to
    AccesibilityConditionInfo Condition;  // first "condition"

    TutorialInfo() = default;
    TutorialInfo(std::string id, int index) : Id(std::move(id)), Index(index) {}

    TutorialInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
