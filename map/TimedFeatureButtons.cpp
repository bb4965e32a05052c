#include "map/TimedFeatureButtons.h"

#include <memory>
#include <string>

#include "map/StarsChestButton.h"
#include "map/TimedFeatureSteps.h"
#include "map/WitchCinemaMainButton.h"
#include "platform/animation/Animator.h"
#include "presentation/helpers/LocaleText.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

using Engine::GameObject;
using Step = MapStartupChain::Step;

namespace {

constexpr Engine::Vec2 kButtonSize{160, 160};
constexpr float kTopY = 360;
constexpr Engine::Color kText = Engine::Color::White();

// The parts every feature button has: the button with the feature's
// picture, the timer and ready labels under it, the shine behind.
template <class T>
T& FeatureButton(GameObject& column, const std::string& name, const std::string& icon, int slot) {
    auto& root = Game::UI::Part(column, name, kButtonSize, {0, kTopY - slot * kButtonSize.y});
    auto& shine = Game::UI::Picture(root, "Shine", "glint", {200, 200}, {});
    shine.Object().SetActive(false);
    auto& main = Game::UI::SpriteButton(root, "MainButton", "ui/plate_light", kButtonSize, {});
    Game::UI::Picture(main, "Icon", icon, {120, 120}, {0, 12});
    auto& timer = Game::UI::Picture(main, "Timer", "ui/plate_dark", {160, 46}, {0, -62});
    auto& ready = Game::UI::Picture(main, "Ready", "ui/button", {160, 46}, {0, -62});
    auto& button = root.AddComponent<T>();
    button.timerText = &Game::UI::PlainText(timer.Object(), "Text", {160, 46}, {}, 32, kText);
    button.readyText = &Game::UI::PlainText(ready.Object(), "Text", {160, 46}, {}, 32, kText);
    button.timerObject = &timer.Object();
    button.readyObject = &ready.Object();
    button.shineObject = &shine.Object();
    button.mainButton = main.GetComponent<Engine::Button>();
    button.anim = &root.AddComponent<Engine::Animator>();
    return button;
}

}  // namespace

void AddTimedFeatureButtons(GameObject& column, UI::MapButtonsGroup& group, MapHolder& holder) {
    auto& chest = FeatureButton<Rewards::StarsChestButton>(column, "StarsChestButton", "ui/treasure_chest", 0);
    auto& ring = Game::UI::Picture(*chest.mainButton->Object().FindChild("Icon"), "Slider", "ui/chest_ring",
                                   {150, 150}, {0, -12});
    ring.SetMaterial(std::make_shared<Engine::Material>("ui/chest_ring"));
    ring.MaterialInstance().SetFloat(Rewards::StarsChestButton::FILL, 0);
    chest.sliderImage = &ring;
    chest.readyText->Object().AddComponent<Quenzal::Common::LocaleText>().Id = "rewards/open";
    auto& cinema = FeatureButton<Rewards::WitchCinemaMainButton>(column, "WitchCinemaButton", "ui/witch_cinema", 1);
    group.buttonsArray.push_back(&chest);
    group.buttonsArray.push_back(&cinema);

    auto& chain = holder.StartupChain();
    Engine::Ref<Rewards::StarsChestButton> chestRef(&chest);
    chain.SetStep(Step::StarsChest, [chestRef]() -> Engine::Routine {
        if (auto* button = chestRef.Get()) co_await button->UpdateStateRoutine();
    });
    chain.SetStep(Step::WelcomeBack, WelcomeBackStep);
    chain.SetStep(Step::WitchCinema, WitchCinemaForceShow);
}

}  // namespace Velmoran::Game::Map
