#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Map {
class MapHolder;
}  // namespace Velmoran::Game::Map

namespace Velmoran::Game::Rewards {

// The witch cinema's button on the map: "watch" while the next video can be
// watched, else the time left; a tap opens the cinema's window. It shines
// when the window has not been opened for longer than one video's cooldown.
class WitchCinemaMainButton : public MapRewardsButtonsImplementation {
public:
    // Set in the scene: the map whose readiness lets a press through.
    Engine::Ref<Map::MapHolder> map;
    bool NeedsShine() const;

protected:
    void OnButtonClick() override;
    void OnButtonInit() override {}
    void RememberStartPosition() override;
    void OnUpdate() override;
    void OnRemoved() override;

private:
    void OnViewsChange(const Tovask::Events::WitchCinemaViewsChange& e);

    bool isAnimated_ = false;
    Quenzal::Events::Subscription viewsChange_;
};

}  // namespace Velmoran::Game::Rewards
