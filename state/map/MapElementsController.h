#pragma once
#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/map/MapElementType.h"
#include "state/defs/map/MapElementsInfo.h"

namespace Velmoran::State {

// Whether a map button may be shown: only its first rule counts; a button
// without a rule, or whose rule has no conditions, is shown.
class MapElementsController {
public:
    using Elements = MapElementType;

    // The condition of the first rule of that button; null without one.
    static const AccesibilityConditionInfo* GetConditionInfo(const MapElementsInfo& rules, Elements type);
    // The same over the rules of the definitions controller.
    static const AccesibilityConditionInfo* GetConditionInfo(Elements type);

    static bool IsReady(const MapElementsInfo& rules, Elements type, const ConditionStates& states);
    static bool IsReady(Elements type, const ConditionStates& states);
};

}  // namespace Velmoran::State
