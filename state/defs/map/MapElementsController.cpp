/*
 * Decides whether a map button may appear: GetConditionInfo scans the rules for the button's type,
 * and IsReady judges the condition it finds against the given states.
 */
#include "state/defs/map/MapElementsController.h"

#include "state/defs/DefsController.h"

namespace Velmoran::State {

const AccesibilityConditionInfo* MapElementsController::GetConditionInfo(const DefsController& defs, Elements type) {
    for (const auto& element : defs.Defs().MapButtonsInfo.MapElements)
        if (element.Type == type) return &element.Condition;
    return nullptr;
}

bool MapElementsController::IsReady(const DefsController& defs, Elements type, const ConditionStates& states) {
    const AccesibilityConditionInfo* condition = GetConditionInfo(defs, type);
    // The null test must come first: it makes a button without a rule ready and keeps the call off
    // a null pointer.
    return condition == nullptr || condition->IsDoneOrEmpty(states);
}

}  // namespace Velmoran::State
