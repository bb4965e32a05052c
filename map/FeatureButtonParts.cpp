/*
 * Builds a feature button in two steps around the adding of its component: FeatureButtonObject
 * places an object in the column by slot, then SetUpFeatureButton fills it with parts, hands them
 * to the button and registers it with the column's group.
 */
#include "map/FeatureButtonParts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

constexpr float kButtonHeight = 150;
constexpr Engine::Vec2 kIconSize{130, 130};
constexpr Engine::Color kLabelText{1, 1, 1, 1};

}  // namespace

Engine::GameObject& FeatureButtonObject(Engine::GameObject& column, const std::string& name, int slot) {
    // Places are measured from the column's centre: in a column 900 high, top is 450, so slot 0 is
    // centred at 375 and slot 2 at 75.
    const float top = column.GetComponent<Engine::RectTransform>()->SizeDelta().y / 2;
    return Game::UI::Part(column, name, {kButtonHeight, kButtonHeight},
                          {0, top - kButtonHeight / 2 - kButtonHeight * static_cast<float>(slot)});
}

void SetUpFeatureButton(Engine::GameObject& column, Engine::GameObject& object,
                        Rewards::MapRewardsButtonsImplementation& button, const std::string& icon) {
    auto& main = Game::UI::SpriteButton(object, "MainButton", icon, kIconSize, {0, 10});
    button.mainButton = main.GetComponent<Engine::Button>();
    button.shineObject = &Game::UI::Picture(main, "Shine", "ui/glint", {150, 150}, {}).Object();
    auto& timer = Game::UI::Part(main, "Timer", {170, 40}, {0, -70});
    button.timerObject = &timer;
    button.timerText = &Game::UI::PlainText(timer, "Text", {170, 40}, {}, 28, kLabelText);
    auto& ready = Game::UI::Part(main, "Ready", {170, 40}, {0, -70});
    button.readyObject = &ready;
    button.readyText = &Game::UI::PlainText(ready, "Text", {170, 40}, {}, 28, kLabelText);
    // The group closes gaps by walking this array in order, so buttons have to be added from the
    // top slot down.
    if (auto* group = column.GetComponent<UI::MapButtonsGroup>()) group->buttonsArray.push_back(&button);
}

}  // namespace Velmoran::Game::Map
