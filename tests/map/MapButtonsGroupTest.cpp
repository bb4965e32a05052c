/*
 * Checks a column of map buttons that closes its gaps when a button is hidden, and the base class
 * those buttons share. The fixture builds three counting buttons under a column, lists them in the
 * group and announces the map's start; the tests then show and hide buttons and read their heights
 * back. A change travels from the button to its listeners, of which the column is one, and the
 * column moves the buttons.
 */
#include "map/MapButtonsGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Quenzal::Events::EventManager;
using Velmoran::Game::Map::UI::MapButtonsGroup;
using Velmoran::State::SceneTypes;

// A feature button that counts what the base hands it.
class CountingButton : public Velmoran::Game::Rewards::MapRewardsButtonsImplementation {
public:
    int clicks = 0, inits = 0;

protected:
    void OnButtonClick() override { ++clicks; }
    void OnButtonInit() override { ++inits; }
};

constexpr float kHeight = 150;

// A column of three buttons, 150 high, from y 300 downwards.
class MapButtonsGroupTest : public EngineTest {
protected:
    // Places the buttons at y 300, 150 and 0. Their parts are linked and the column's list is
    // filled before the first frame, so everything is in place when the start is announced.
    MapButtonsGroupTest() {
        canvas = Engine::GameObject::Create("MapCanvas");
        canvas->AddComponent<Engine::Canvas>();
        auto& column = *Engine::GameObject::Create("Column", canvas.get());
        for (int i = 0; i < 3; ++i) {
            auto& object = *Engine::GameObject::Create("Feature" + std::to_string(i), &column);
            auto& rect = object.AddComponent<Engine::RectTransform>();
            rect.SetSizeDelta({150, kHeight});
            rect.SetAnchoredPosition({0, 300 - kHeight * i});
            auto& main = *Engine::GameObject::Create("MainButton", &object);
            auto& button = object.AddComponent<CountingButton>();
            button.mainButton = &main.AddComponent<Engine::Button>();
            button.readyObject = Engine::GameObject::Create("Ready", &object).get();
            button.timerObject = Engine::GameObject::Create("Timer", &object).get();
            button.readyText = &button.readyObject->AddComponent<Engine::Label>();
            buttons.push_back(&button);
        }
        group = &column.AddComponent<MapButtonsGroup>();
        // The list's order is the order down the column, and it decides which hidden buttons count
        // as being before another.
        for (auto* button : buttons) group->buttonsArray.push_back(button);
        Frames(1);
        // No scene is loaded here, so the fixture announces the map's start itself, in its two
        // steps.
        EventManager::Fire(Tovask::Events::OnPostStart{SceneTypes::Map});
        EventManager::Fire(Tovask::Events::OnPostStart2{SceneTypes::Map});
    }
    std::array<float, 3> Ys() const {
        std::array<float, 3> ys{};
        for (std::size_t i = 0; i < 3; ++i) ys[i] = buttons[i]->RectTransform()->AnchoredPosition().y;
        return ys;
    }

    std::shared_ptr<Engine::GameObject> canvas;
    std::vector<CountingButton*> buttons;
    MapButtonsGroup* group = nullptr;
};

// With the first two hidden, the third rises from 0 by 2 x 150 to 300. A hidden button is moved
// like the others, and one hidden after a button does not move it.
TEST_F(MapButtonsGroupTest, EachButtonMovesUpOneHeightForEveryHiddenButtonBeforeIt) {
    EXPECT_FLOAT_EQ(group->Height(), kHeight);
    const struct {
        std::array<bool, 3> shown;
        std::array<float, 3> ys;
    } cases[] = {
        {{true, true, true}, {300, 150, 0}},
        {{false, true, true}, {300, 300, 150}},
        {{false, false, true}, {300, 300, 300}},
        {{true, false, true}, {300, 150, 150}},
        {{true, true, false}, {300, 150, 0}},
        {{true, true, true}, {300, 150, 0}},
    };
    // The rows run on the same column without a reset. The last one, all shown again, proves that
    // places are worked out from the starting ones and that shifts do not add up.
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) buttons[i]->ActiveButton(c.shown[i]);
        EXPECT_EQ(Ys(), c.ys) << c.shown[0] << c.shown[1] << c.shown[2];
    }
}

// Both calls leave the state as it was, and the listener still hears each of them, so a listener
// must not take a call as proof of a change.
TEST_F(MapButtonsGroupTest, ShowingAShownButtonStillTellsTheColumn) {
    int told = 0;
    buttons[1]->AddButtonChangeStateListener([&] { ++told; });
    buttons[1]->ActiveButton(true);
    buttons[1]->ActiveButton(true);
    EXPECT_EQ(told, 2);
}

TEST_F(MapButtonsGroupTest, EachButtonSetsItselfUpOnceAndHandsItsTapsOn) {
    // The second announcement, after the fixture's own, must not set the buttons up again: a tap
    // hooked up twice would count two clicks for one press.
    EventManager::Fire(Tovask::Events::OnPostStart{SceneTypes::Map});
    for (auto* button : buttons) EXPECT_EQ(button->inits, 1);
    buttons[0]->mainButton->Click();
    EXPECT_EQ(buttons[0]->clicks, 1);
    EXPECT_EQ(buttons[1]->clicks, 0);
}

TEST_F(MapButtonsGroupTest, TheReadyAndTimerElementsSwapAndAnEmptyKeyKeepsTheReadyText) {
    auto& button = *buttons[0];
    button.readyText->SetText("OPEN");
    button.SetButtons(true, "");
    EXPECT_TRUE(button.readyObject->ActiveSelf());
    EXPECT_FALSE(button.timerObject->ActiveSelf());
    EXPECT_EQ(button.readyText->Text(), "OPEN");
    button.SetButtons(false);
    EXPECT_FALSE(button.readyObject->ActiveSelf());
    EXPECT_TRUE(button.timerObject->ActiveSelf());
    // Called with false, it leaves both elements off: the timer shown just before goes, and the
    // ready one does not come back.
    button.DisableReadyButtonAndTimer(false);
    EXPECT_FALSE(button.readyObject->ActiveSelf());
    EXPECT_FALSE(button.timerObject->ActiveSelf());
}

// With a column, hiding the first button would lift the second from 150 to 300. No frame runs
// after the column is destroyed, so the button must already be unable to reach it; group may not
// be used from then on.
TEST_F(MapButtonsGroupTest, AColumnGoneLeavesItsButtonsUntold) {
    Engine::Destroy(*group);
    buttons[0]->ActiveButton(false);
    EXPECT_FLOAT_EQ(Ys()[1], 150) << "no column to close the gap";
}

}  // namespace
}  // namespace Testing
