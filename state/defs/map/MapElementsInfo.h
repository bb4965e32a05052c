#pragma once
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/map/MapElementType.h"

namespace Velmoran::State {

// The visibility rule of one map button.
struct ElementInfo {
    // "type": an exact name or a number; anything else leaves 0, which no
    // button has, so the rule never applies.
    MapElementType Type{};
    AccesibilityConditionInfo Condition;  // first "condition"

    ElementInfo& Load(pugi::xml_node element);
};

// The map buttons' rules (element "map_elements"), in document order.
struct MapElementsInfo {
    std::vector<ElementInfo> MapElements;  // each "element"

    MapElementsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
