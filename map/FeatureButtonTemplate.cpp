#include "map/FeatureButtonTemplate.h"

namespace Velmoran::Game::Map {

namespace {
constexpr Engine::Vec2 kFaceSize{150, 150};
constexpr float kPlateFont = 26;
}  // namespace

// The face takes the taps and draws nothing itself, so that its parts stack
// in order: the shine's halo behind the icon, the icon, and the state plate
// under it (the timer on a light plate, the ready mark on a green one).
void AddFeatureButtonParts(Engine::GameObject& object, Rewards::MapRewardsButtonsImplementation& button,
                           const std::string& sprite) {
    auto& face = Game::UI::SpriteButton(object, "MainButton", "", kFaceSize, {});
    face.GetComponent<Engine::Image>()->SetAlpha(0);
    button.mainButton = face.GetComponent<Engine::Button>();
    auto& shine = Game::UI::Picture(face, "Shine", "ui/feature_shine", kFeatureIconSize + Engine::Vec2{30, 30},
                                    kFeatureIconAt);
    shine.Object().SetActive(false);
    button.shineObject = &shine.Object();
    Game::UI::Picture(face, "Icon", sprite, kFeatureIconSize, kFeatureIconAt);
    auto& timer = Game::UI::Part(face, "Timer", kFeaturePlateSize, kFeaturePlateAt);
    timer.AddComponent<Engine::Image>().SetSprite("ui/hud_plate");
    button.timerObject = &timer;
    button.timerText = &Game::UI::PlainText(timer, "Text", kFeaturePlateSize, {}, kPlateFont, kFeaturePlateText);
    auto& ready = Game::UI::Part(face, "Ready", kFeaturePlateSize, kFeaturePlateAt);
    ready.AddComponent<Engine::Image>().SetSprite("ui/button");
    ready.SetActive(false);
    button.readyObject = &ready;
    button.readyText = &Game::UI::PlainText(ready, "Text", kFeaturePlateSize, {}, kPlateFont, Engine::Color::White());
}

}  // namespace Velmoran::Game::Map
