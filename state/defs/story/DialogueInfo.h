#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A story dialogue (element "dialogue"); the map opens it once its rule is done.
struct DialogueInfo {
    std::string Id;
    AccesibilityConditionInfo Condition;  // first "condition"

    DialogueInfo() = default;
    explicit DialogueInfo(std::string id) : Id(std::move(id)) {}

    DialogueInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
