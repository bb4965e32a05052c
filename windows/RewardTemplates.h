#pragma once
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "windows/GiftRewardWindow.h"
#include "windows/rewards/RewardItem.h"

// The reward pieces windows place on their templates.
namespace Velmoran::Game::UI {

// A reward's picture with its count under it, flying as a coin or as its
// own picture.
Rewards::RewardItem& AddRewardItem(Engine::GameObject& parent, const std::string& name, Engine::Vec2 position,
                                   std::shared_ptr<const RewardIconsConfig> icons);
// Where a gift's parts sit on its parent (heights from its middle) and what
// its words are drawn in; by default over a whole window's dimming.
struct GiftPlaces {
    float ribbonY = 330, rowY = 40, giftY = -560, getTextY = -230, buttonY = -400;
    Engine::Color getTextColour = Engine::Color::White();
    // A framed plate of this size under the gift, centred at `plateY`; none when zero.
    Engine::Vec2 plateSize{};
    float plateY = 0;
};

// A gift over a window's light panel rather than its dimming: its words in
// the panel's dark ink, so they stay readable.
GiftPlaces OverPanel();

// The gift panel: the closed box, its banner, a row of `slots` reward items
// and the collect button ("windows/buttons/claim").
GiftRewardWindow& AddGiftPanel(Engine::GameObject& parent, int slots, const GiftPlaces& places = {});
// The reward banner alone, near the top of its parent, hidden until shown.
Map::UI::RewardBackground& AddRewardBanner(Engine::GameObject& parent);

}  // namespace Velmoran::Game::UI
