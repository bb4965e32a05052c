#pragma once
#include <vector>

#include "app/StarterBehaviour.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Map::UI {

// The map's column of feature buttons: each button moves up by one button
// height for every hidden button before it, so the column has no gaps.
class MapButtonsGroup : public StarterBehaviour {
public:
    // In the column's order, set in the scene.
    std::vector<Engine::Ref<Rewards::MapRewardsButtonsImplementation>> buttonsArray;

    void PostStart() override;
    void ButtonChangeState();
    float Height() const { return height_; }

protected:
    void OnRemoved() override;

private:
    float height_ = 0;
    std::vector<std::pair<Engine::Ref<Rewards::MapRewardsButtonsImplementation>, int>> listeners_;
};

}  // namespace Velmoran::Game::Map::UI
