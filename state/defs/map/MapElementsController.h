#pragma once
#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/map/MapElementType.h"

namespace Velmoran::State {

class DefsController;

// Whether a map button may be shown: only its first rule in the definitions
// counts; a button without a rule, or whose rule has no conditions, is shown.
class MapElementsController {
public:
    using Elements = MapElementType;

    // The condition of the first rule of that button; null without one.
    static const AccesibilityConditionInfo* GetConditionInfo(const DefsController& defs, Elements type);
    static bool IsReady(const DefsController& defs, Elements type, const ConditionStates& states);
};

}  // namespace Velmoran::State
