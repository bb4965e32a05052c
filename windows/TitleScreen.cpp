#include "windows/TitleScreen.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

namespace {

constexpr Engine::Vec2 kPlaySize{480, 160};
// The centre of the screen stays free: the game's name sits above it and the
// play button below, where the thumb rests.
constexpr Engine::Vec2 kNameAt{0, 420};
constexpr Engine::Vec2 kPlayAt{0, -360};

}  // namespace

Engine::Button& BuildTitleScreen() {
    auto& screen = *Engine::GameObject::Create("TitleScreen");
    Stretch(screen);
    screen.AddComponent<Engine::Canvas>();
    LocalizedText(screen, "GameName", "common/game_name", {1000, 200}, kNameAt, 120, Engine::Color::White());
    auto& play = SpriteButton(screen, "PlayButton", "ui/button", kPlaySize, kPlayAt);
    LocalizedText(play, "Label", ButtonTextKey("play"), kPlaySize, {}, 64, Engine::Color::White());
    return *play.GetComponent<Engine::Button>();
}

}  // namespace Velmoran::Game::UI
