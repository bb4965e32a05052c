#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A story task paid with stars (element "task").
struct TaskInfo {
    std::string Id;
    AccesibilityConditionInfo ShowConditions;  // first "show_condition"
    AccesibilityConditionInfo CompleteConditions;  // first "complete_condition"

    TaskInfo() = default;
    explicit TaskInfo(std::string id) : Id(std::move(id)) {}

    TaskInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
