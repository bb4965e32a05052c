#pragma once

namespace Velmoran::Game::Rewards {

// The star chest's introduction, a component on the chest button's object
// when the map has one: it points at the full chest until the player opens it.
class IStarsChestTutorial {
public:
    virtual ~IStarsChestTutorial() = default;
    // True when it started (and the map's start-up waits for the chest).
    virtual bool TryStart() = 0;
    virtual void Disable() = 0;
};

}  // namespace Velmoran::Game::Rewards
