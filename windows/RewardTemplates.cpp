/*
 * Builds reward pieces in code for window templates: a reward item, a whole gift panel and a lone
 * banner. Small helpers create a child object, put a component on it and return it, and the public
 * functions store those results in the fields of the owning component. AddGiftPanel combines the
 * banner with a row of reward items. Parts that appear later start inactive or with zero alpha.
 */
#include "windows/RewardTemplates.h"

#include "platform/CanvasGroup.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Vec2 kItemSize{180, 180};
constexpr Engine::Color kRewardText{0.3f, 0.2f, 0.12f, 1};

// Makes a picture that carries its own FlyingIcon and starts inactive, so it does not show at
// rest.
FlyingIcon& Flying(GameObject& parent, const std::string& name, const std::string& sprite) {
    auto& image = Picture(parent, name, sprite, {90, 90}, {});
    auto& icon = image.Object().AddComponent<FlyingIcon>();
    icon._icon = &image;
    image.Object().SetActive(false);
    return icon;
}

Engine::ParticleSystem& Particles(GameObject& parent, const std::string& name) {
    return Part(parent, name, {}, {}).AddComponent<Engine::ParticleSystem>();
}

// The ribbon over the row with the title typed in and a glow running along it.
Map::UI::RewardBackground& Banner(GameObject& panel, float y) {
    auto& object = Part(panel, "RewardBackground", {900, 200}, {0, y});
    object.AddComponent<Engine::CanvasGroup>();
    auto& banner = object.AddComponent<Map::UI::RewardBackground>();
    banner._canvasGroup = object.GetComponent<Engine::CanvasGroup>();
    Picture(object, "Ribbon", "ui/reward_ribbon", {900, 200}, {});
    auto& holder = Part(object, "TextHolder", {760, 120}, {0, 10});
    banner._textHolder = &holder;
    // The pivot is the holder's own transform, so moving it takes the title along without the
    // ribbon.
    banner._rewardPivot = holder.GetComponent<Engine::RectTransform>();
    auto& title = LocalizedText(holder, "Text", "windows/gift/title", {760, 120}, {}, 64, Engine::Color::White());
    banner._rewardText = title.GetComponent<Engine::Label>();
    banner._fireworks = &Particles(object, "Fireworks");
    banner._overtext = &Particles(object, "Overtext");
    // Five points from left to right, symmetrical about the middle. The ends at -380 and 380 are
    // the edges of the 760 wide holder, and the path rises to 55 at the centre.
    banner._arcPath = {{-380, 0, 0}, {-190, 40, 0}, {0, 55, 0}, {190, 40, 0}, {380, 0, 0}};
    return banner;
}

}  // namespace

Rewards::RewardItem& AddRewardItem(GameObject& parent, const std::string& name, Vec2 position,
                                   std::shared_ptr<const RewardIconsConfig> icons) {
    auto& object = Part(parent, name, kItemSize, position);
    auto& item = object.AddComponent<Rewards::RewardItem>();
    // The icon is 140 tall and centred at 20, so it spans -50 to 90, the top of the 180 box. The
    // count, 50 tall at -75, starts right below it at -50.
    item.mainImage = &Picture(object, "Icon", "", {140, 140}, {0, 20});
    // Reward pictures of different shapes fit the square without being stretched.
    item.mainImage->SetPreserveAspect(true);
    auto& count = PlainText(object, "Count", {180, 50}, {0, -75}, 40, kRewardText);
    item.countValueText = &count.Object().AddComponent<VisualIncText>();
    // The counting component sits on the label's own object but still needs to be told which label
    // to write to.
    item.countValueText->valueText = &count;
    item.doubleParticleSystem = &Particles(object, "DoubleParticles");
    item.rewardIconsConfig = std::move(icons);
    item._flyingGoldPrebab = &Flying(object, "FlyingCoin", "ui/gold_coin");
    // No sprite is given here, because this icon flies as the reward's own picture, which differs
    // from reward to reward.
    item.flyingItem = &Flying(object, "FlyingItem", "");
    return item;
}

}  // namespace Velmoran::Game::UI

namespace Velmoran::Game::UI {

// Changes the text colour alone; the places keep their defaults, and the zero plate size means no
// plate is drawn.
GiftPlaces OverPanel() { return {.getTextColour = kRewardText}; }

GiftRewardWindow& AddGiftPanel(GameObject& parent, int slots, const GiftPlaces& places) {
    auto& object = *GameObject::Create("GiftRewardWindow", &parent);
    Stretch(object);
    if (places.plateSize.x > 0) {
        auto& frame = Picture(object, "Plate", "ui/reveal_frame", places.plateSize, {0, places.plateY});
        // The inner panel is 30 smaller both ways, which leaves a 15 wide frame: a 600 by 400
        // plate gets a 570 by 370 inside.
        Picture(frame.Object(), "Inner", "ui/reveal_panel", places.plateSize - Vec2{30, 30}, {});
    }
    auto& gift = object.AddComponent<GiftRewardWindow>();
    gift.rewardBackground = &Banner(object, places.ribbonY);
    auto& row = Part(object, "Rewards", {}, {0, places.rowY});
    gift.rewardsLayout = &row;
    // Made once and shared by all the slots through the shared pointer.
    auto icons = MakeRewardIconsConfig();
    for (int i = 0; i < slots; ++i) {
        // The slots are created at the same point and inactive; three of them are named Reward0 to
        // Reward2. A count of zero leaves the row empty.
        auto& item = AddRewardItem(row, "Reward" + std::to_string(i), {}, icons);
        item.Object().SetActive(false);
        gift.rewardsItems.push_back(&item);
    }
    gift.giftImage = &Picture(object, "Gift", "ui/gift_box", {320, 320}, {0, places.giftY});
    // The opened box is a child of the closed one at the same size, so it follows its movement.
    // Zero alpha keeps it unseen until the swap.
    gift.swapImage = &Picture(gift.giftImage->Object(), "Opened", "ui/gift_box_open", {320, 320}, {});
    gift.swapImage->SetAlpha(0);
    auto& get = LocalizedText(object, "GetText", "windows/gift/get", {800, 70}, {0, places.getTextY}, 44,
                              places.getTextColour);
    gift.getText = get.GetComponent<Engine::Label>();
    gift.getText->SetAlpha(0);
    gift.startParticles = &Particles(object, "StartParticles");
    gift.splodeParticles = &Particles(object, "SplodeParticles");
    gift.textGlow = &Particles(object, "TextGlow");
    auto& button = SpriteButton(object, "MainButton", "ui/button", {360, 130}, {0, places.buttonY});
    LocalizedText(button, "Label", ButtonTextKey("claim"), {360, 130}, {}, 44, Engine::Color::White());
    gift.mainButton = button.GetComponent<Engine::Button>();
    return gift;
}

// Takes the default ribbon height, so a lone banner sits where a gift panel with default places
// has it.
Map::UI::RewardBackground& AddRewardBanner(GameObject& parent) { return Banner(parent, GiftPlaces{}.ribbonY); }

}  // namespace Velmoran::Game::UI
