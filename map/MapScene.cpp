#include "map/MapScene.h"

#include "map/MapButton.h"
#include "map/MapElementsActivator.h"
#include "map/MapHolder.h"
#include "map/StartLevelButton.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;

// Low on the screen, where the thumb rests, clear of the title's play button.
constexpr Engine::Vec2 kPlaySize{420, 180};
constexpr Engine::Vec2 kPlayAt{0, -700};

// The level number on the button, and the endless picture in its place.
void AddPlayFace(GameObject& play, StartLevelButton& button) {
    auto& number = *GameObject::Create("LevelText", &play);
    Game::UI::Stretch(number);
    auto& label = number.AddComponent<Engine::Label>();
    label.SetFontSize(84);
    label.SetColor(Engine::Color::White());
    label.SetRaycastTarget(false);
    button.levelText = &label;
    auto& infinity = *GameObject::Create("InfinityImage", &play);
    Game::UI::Stretch(infinity);
    infinity.AddComponent<Engine::Image>().SetSprite("ui/infinity_plate");
    infinity.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    button.infinityImage = &infinity;
}

StartLevelButton& AddPlayButton(GameObject& canvas, MapElementsActivator& activator) {
    auto& play = Game::UI::SpriteButton(canvas, "StartLevelButton", "ui/play_button", kPlaySize, kPlayAt);
    play.SetLocalScale({0, 0, 1});
    auto& mapButton = play.AddComponent<UI::MapButton>();
    activator.elements.push_back({State::MapElementsController::Elements::PLAY_BUTTON, &mapButton});
    auto& button = play.AddComponent<StartLevelButton>();
    button.playButtonImage = play.GetComponent<Engine::Image>();
    button.playButtonsSprites = {"ui/play_button", "ui/play_button_hard", "ui/play_button_very_hard"};
    for (const char* font : {"fonts/level_number", "fonts/level_number_hard", "fonts/level_number_very_hard"})
        button.fontMaterials.push_back(std::make_shared<Engine::Material>(font));
    AddPlayFace(play, button);
    return button;
}

}  // namespace

void BuildMapScene() {
    auto& root = *GameObject::Create("[MapHolder]");
    auto& activator = root.AddComponent<MapElementsActivator>();
    root.AddComponent<MapHolder>().mapElementsActivator = &activator;

    // Not the windows' "UICanvas": windows and their dimming stay root canvases
    // fitted to the screen.
    auto& canvas = *GameObject::Create("MapCanvas");
    Game::UI::Stretch(canvas);
    canvas.AddComponent<Engine::Canvas>();
    auto& background = *GameObject::Create("MapBackground", &canvas);
    Game::UI::Stretch(background);
    auto& picture = background.AddComponent<Engine::Image>();
    picture.SetSprite("ui/map_background");
    picture.SetRaycastTarget(false);
    AddPlayButton(canvas, activator);
}

}  // namespace Velmoran::Game::Map
