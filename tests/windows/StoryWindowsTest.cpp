/*
 * Drives the customization and introduction windows the way a player would, through button clicks
 * and a queued pointer press, then checks the window's state, its arrows and what its callbacks
 * were told. The two customization tests open their window through one helper, whose callbacks
 * append to a shared list, so the order of the list is the order of the calls. The introduction
 * tests build their own small scene of buttons, or of a camera and a house. After an opening,
 * frames and a second of time are run before the current window is looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "state/customization/QuestCustomizationController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/IntroduceCustomizationWindow.h"
#include "windows/IntroduceTasksWindow.h"
#include "windows/QuestCustomizationWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::State::QuestCustomizationController;

// Show and ApplyCustomization get the same id, so a look stored before the window opens is the one
// it marks.
constexpr const char* kHouse = "fix_house_zone_01";

// The customization window with callbacks that note what they were told.
class StoryWindowsTest : public LevelWindowsTest {
protected:
    // The callbacks hold this and write into told, so the window must not call them once the
    // fixture is gone.
    QuestCustomizationWindow& OpenChoice() {
        WindowManager::ShowWindow<QuestCustomizationWindow>([this](QuestCustomizationWindow& window) {
            window.Show([this] { told.push_back("apply"); },
                        [this](int index) { told.push_back("select " + std::to_string(index)); },
                        [this] { told.push_back("cancel"); }, kHouse);
        });
        Frames(2);
        runtime().RunFor(1);
        auto* window = Current<QuestCustomizationWindow>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Entry i speaks for the arrow at i in buttonArrows, so after a press on look 1 the result is
    // {false, true, false}.
    static std::vector<bool> ShownArrows(const Velmoran::Game::Map::UI::QuestCustomizationTutorialStep1& step) {
        std::vector<bool> shown;
        for (const auto& arrow : step.buttonArrows) shown.push_back(arrow->ActiveSelf());
        return shown;
    }
    // Every state but Shown counts as hidden, so a window still on its way out passes straight
    // after the click, with no frame run.
    static bool Hidden(const QuestCustomizationWindow& window) {
        return window.Controller()->State() != WindowState::Shown;
    }
    // Entries stay in call order and "select" carries its index, so one comparison checks which
    // callbacks ran, how often and in what order.
    std::vector<std::string> told;
};

// The first choice runs the tutorial, whose step takes the close button away
// and points at every look until one is pressed.
TEST_F(StoryWindowsTest, TheFirstChoiceMarksTheDefaultLookAndIsApplied) {
    QuestCustomizationWindow& window = OpenChoice();
    EXPECT_EQ(window.SelectedIndex(), 0);
    auto& step = *window.customizationTutorialStep1;
    EXPECT_TRUE(step.dialogueWindow->ActiveSelf());
    EXPECT_EQ(ShownArrows(step), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(window.closeButton->Object().ActiveSelf());
    EXPECT_EQ(window.descriptionText->Text(),
              "Pick a look for it: <color=#8e20ff>hold the finished building</color> to change it later.");
    // Two looks are pressed in turn to show that the arrow and the button's effect move to the new
    // look and leave the earlier one.
    window.selectViewButtos[1]->MainButton->Click();
    EXPECT_EQ(ShownArrows(step), (std::vector<bool>{false, true, false})) << "only the pressed look's arrow";
    window.selectViewButtos[2]->MainButton->Click();
    EXPECT_EQ(ShownArrows(step), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(window.selectViewButtos[2]->buttonEffect->ActiveSelf());
    EXPECT_FALSE(window.selectViewButtos[1]->buttonEffect->ActiveSelf());
    window.applyButton->Click();
    // The list starts at "select 1": marking look 0 on opening is not reported as a choice.
    // Applying adds no "cancel" either.
    EXPECT_EQ(told, (std::vector<std::string>{"select 1", "select 2", "apply"}));
    EXPECT_TRUE(Hidden(window));
}

TEST_F(StoryWindowsTest, ALaterChoiceMarksTheStoredLookAndClosingCancels) {
    // The tutorial is begun and finished on the controller before the window opens, so it comes up
    // with no dialogue, no arrows and its close button in place.
    QuestCustomizationController::Instance()->TryBeginTutorial();
    QuestCustomizationController::Instance()->TryFinishTutorial();
    // Look 2 differs from the default 0, so a selected index of 2 can only come from what was
    // stored.
    QuestCustomizationController::Instance()->ApplyCustomization(kHouse, 2);
    QuestCustomizationWindow& window = OpenChoice();
    EXPECT_EQ(window.SelectedIndex(), 2);
    EXPECT_FALSE(window.customizationTutorialStep1->dialogueWindow->ActiveSelf());
    EXPECT_EQ(ShownArrows(*window.customizationTutorialStep1), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(window.closeButton->Object().ActiveSelf());
    window.selectViewButtos[0]->MainButton->Click();
    window.closeButton->Click();
    // The pick is told as soon as it is pressed and closing does not take it back; the caller gets
    // "cancel" after it and no "apply".
    EXPECT_EQ(told, (std::vector<std::string>{"select 0", "cancel"}));
    EXPECT_TRUE(Hidden(window));
}

TEST_F(StoryWindowsTest, TheTasksIntroductionClosesOnEitherOfTheMapsButtons) {
    auto& map = *Engine::GameObject::Create("MapButtons");
    auto& tasks = Engine::GameObject::Create("Tasks", &map)->AddComponent<Engine::Button>();
    auto& cloud = Engine::GameObject::Create("Cloud", &map)->AddComponent<Engine::Button>();
    // The window is opened anew for each button with the same pair handed over, so each of the two
    // is shown to close it alone.
    for (Engine::Button* button : {&cloud, &tasks}) {
        WindowManager::ShowWindow<IntroduceTasksWindow>([&](IntroduceTasksWindow& w) { w.Show(tasks, cloud); });
        Frames(2);
        runtime().RunFor(1);
        auto* window = Current<IntroduceTasksWindow>();
        ASSERT_NE(window, nullptr);
        button->Click();
        EXPECT_NE(window->Controller()->State(), WindowState::Shown);
        // This second lets the closed window leave, so the next round finds a new one and the
        // check after the loop finds none.
        runtime().RunFor(1);
    }
    EXPECT_EQ(Current<IntroduceTasksWindow>(), nullptr);
}

TEST_F(StoryWindowsTest, TheCustomizationIntroductionPointsAtTheObjectUntilATouch) {
    auto& cameraObject = *Engine::GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(16);
    // Show is given the house alone, so the camera has to be the main one for the window to find
    // it.
    camera.SetMain(true);
    auto& house = *Engine::GameObject::Create("House");
    house.SetPosition({2, 3, 0});
    WindowManager::ShowWindow<IntroduceCustomizationWindow>([&](IntroduceCustomizationWindow& w) { w.Show(house); });
    Frames(2);
    runtime().RunFor(1);
    auto* window = Current<IntroduceCustomizationWindow>();
    ASSERT_NE(window, nullptr);
    // Worked out anew on each call, so it follows the camera: with the camera at y -2, the house
    // at y 3 lies 5 units above it.
    const auto expected = [&] { return camera.WorldToScreenPoint(house.Position()) + window->arrowOfset; };
    EXPECT_EQ(window->arrow->Position(), expected());
    cameraObject.SetPosition({0, -2, -10});
    Frames(1);
    EXPECT_EQ(window->arrow->Position(), expected()) << "it follows while the camera moves";
    // The press is only queued here and takes effect as frames run. No release follows, so the
    // press by itself has to close the window.
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, {100, 100}, true});
    Frames(2);
    EXPECT_NE(window->Controller()->State(), WindowState::Shown);
}

}  // namespace
}  // namespace Testing
