#pragma once

namespace Velmoran {

// The map scene's own objects as its starter reaches them; the game binds
// the map's implementation (State::Outlet<IMapScene>) while a map scene is
// loaded.
class IMapScene {
public:
    virtual ~IMapScene() = default;
    // Hides every map button (at once when `instant`).
    virtual void DisableAllButtons(bool instant) = 0;
    // Binds zones, quests, pets, tasks and customisations to the state and
    // starts the map's ordered start-up chain.
    virtual void Setup() = 0;
};

}  // namespace Velmoran
