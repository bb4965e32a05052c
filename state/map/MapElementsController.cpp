/*
 * Finds the condition that guards a map button and tests it against the given states; each query
 * comes in two forms, over given rules or over the loaded definitions.
 */
#include "state/map/MapElementsController.h"

#include "state/DefsController.h"

namespace Velmoran::State {
namespace {

bool IsReadyWith(const AccesibilityConditionInfo* condition, const ConditionStates& states) {
    // Null is tested first, as it means that no rule exists.
    return condition == nullptr || condition->IsDoneOrEmpty(states);
}

}  // namespace

const AccesibilityConditionInfo* MapElementsController::GetConditionInfo(const MapElementsInfo& rules, Elements type) {
    // By reference, since the returned pointer leads into the rules and is valid only as long as
    // they are.
    for (const auto& element : rules.MapElements)
        if (element.Type == type) return &element.Condition;
    return nullptr;
}

const AccesibilityConditionInfo* MapElementsController::GetConditionInfo(Elements type) {
    const DefsController* defs = DefsController::Instance();
    // Without a definitions controller the result is null, which IsReady takes as ready.
    return defs ? GetConditionInfo(defs->Defs().MapButtonsInfo, type) : nullptr;
}

bool MapElementsController::IsReady(const MapElementsInfo& rules, Elements type, const ConditionStates& states) {
    return IsReadyWith(GetConditionInfo(rules, type), states);
}

bool MapElementsController::IsReady(Elements type, const ConditionStates& states) {
    return IsReadyWith(GetConditionInfo(type), states);
}

}  // namespace Velmoran::State
