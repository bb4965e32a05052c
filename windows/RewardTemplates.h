#pragma once
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "windows/GiftRewardWindow.h"
#include "windows/rewards/RewardItem.h"

// The reward pieces windows place on their templates.
namespace Velmoran::Game::UI {

// A reward's picture with its count under it, flying as a coin or as its
// own picture.
Rewards::RewardItem& AddRewardItem(Engine::GameObject& parent, const std::string& name, Engine::Vec2 position,
                                   std::shared_ptr<const RewardIconsConfig> icons);
// The gift panel over the whole window: the closed box, its banner, a row
// of `slots` reward items and the collect button ("windows/buttons/claim").
GiftRewardWindow& AddGiftPanel(Engine::GameObject& parent, int slots);
// The reward banner alone, near the top of its parent, hidden until shown.
Map::UI::RewardBackground& AddRewardBanner(Engine::GameObject& parent);

}  // namespace Velmoran::Game::UI
