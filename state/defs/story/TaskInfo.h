#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "common/PriceInfo.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A story task paid with stars (element "task"). A task costing 0 stars or
// less completes by itself on the map.
struct TaskInfo {
    AccesibilityConditionInfo ShowConditions;  // first "show_condition"
    AccesibilityConditionInfo CompleteConditions;  // first "complete_condition"
    int ReqStars = -1;
    std::string Id;
    Common::PriceInfo Reward;     // first "gold_reward": paid when the task completes
    float AnimationDelay = 2.0f;  // seconds the task's row waits after completing
    bool IsTutorTask = false;     // a task of the tasks tutorial
    // "defaul_customization_view_index": the look shown before the player chose one.
    int DefaulCustomizationViewIndex = -1;

    TaskInfo() = default;
    explicit TaskInfo(std::string id) : Id(std::move(id)) {}

    TaskInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
