#pragma once
#include "state/StateController.h"
#include "state/common/SceneTypes.h"

namespace Velmoran::State {

// Scene changes and the style of the pre-loading window. For now it only
// carries the scene kinds the starters announce; it saves nothing.
class ScenesController : public Quenzal::State::StateController<ScenesController> {
public:
    using SceneTypes = State::SceneTypes;

    using StateController::StateController;
};

}  // namespace Velmoran::State
