#include "map/FeatureButtonTemplate.h"

namespace Velmoran::Game::Map {

namespace {
constexpr Engine::Color kTimerText{1, 1, 1, 1};
}  // namespace

void AddFeatureButtonParts(Engine::GameObject& object, Rewards::MapRewardsButtonsImplementation& button,
                           const std::string& sprite, const std::string& titleKey) {
    // The shine lies on the face, under its texts, and hides with it.
    auto& face = Game::UI::SpriteButton(object, "MainButton", sprite, {150, 150}, {});
    button.mainButton = face.GetComponent<Engine::Button>();
    auto& shine = Game::UI::Picture(face, "Shine", "ui/spark", {130, 130}, {});
    shine.Object().SetActive(false);
    button.shineObject = &shine.Object();
    if (!titleKey.empty()) Game::UI::LocalizedText(face, "Title", titleKey, {150, 60}, {0, 25}, 30, kTimerText);
    auto& timer = Game::UI::Part(face, "Timer", {150, 50}, {0, -45});
    button.timerObject = &timer;
    button.timerText = &Game::UI::PlainText(timer, "Text", {150, 50}, {}, 26, kTimerText);
    auto& ready = Game::UI::Part(face, "Ready", {150, 50}, {0, -45});
    ready.SetActive(false);
    button.readyObject = &ready;
    button.readyText = &Game::UI::PlainText(ready, "Text", {150, 50}, {}, 26, kTimerText);
}

}  // namespace Velmoran::Game::Map
