#include "map/MapElementsActivator.h"

#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Map {

void MapElementsActivator::DisableAll(bool instant) {
    for (auto& element : elements)
        if (auto* button = element.MapButton.Get()) button->Hide(instant);
}

void MapElementsActivator::TryActivateAll() {
    for (auto& element : elements)
        if (auto* button = element.MapButton.Get(); button && IsReady(element.Type)) button->Show();
}

bool MapElementsActivator::IsReady(State::MapElementsController::Elements type) {
    const auto* rule = State::MapElementsController::GetConditionInfo(type);
    const auto* progress = State::ProgressController::Instance();
    return !rule || !progress || progress->IsDoneOrEmpty(*rule);
}

}  // namespace Velmoran::Game::Map
