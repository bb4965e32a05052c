#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A map quest (element "quest" of "map_quests"). It appears once its rule is
// done, so a quest without "condition" never appears.
struct QuestInfo {
    std::string Name;
    AccesibilityConditionInfo AccessibilityCondition;  // first "condition"

    QuestInfo() = default;
    explicit QuestInfo(std::string id) : Name(std::move(id)) {}

    QuestInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
