#pragma once
#include "state/StateController.h"

namespace Velmoran::State {

// Scene changes and the style of the pre-loading window. For now it only
// carries the scene kinds the starters announce; it saves nothing.
class ScenesController : public Quenzal::State::StateController<ScenesController> {
public:
    enum class SceneTypes {
        GameStarter = 0,
        Match = 1,
        LevelEditor = 2,
        Map = 3,
        FirstMap = 4,
        Loading = 5,
    };

    using StateController::StateController;
};

}  // namespace Velmoran::State
