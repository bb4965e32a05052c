#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/logging/Log.h"
#include "events/records/SceneEvents.h"
#include "map/MapHolder.h"
#include "map/QuestCustomization.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/animation/Animator.h"
#include "presentation/windows/WindowManager.h"
#include "state/VelmoranGameState.h"
#include "state/customization/QuestCustomizationController.h"
#include "state/tasks/TaskController.h"
#include "state/tutorial/TutorialController.h"
#include "tests/map/LoadedMap.h"
#include "tests/map/MapScenes.h"
#include "tests/map/SeenIntroductions.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeardEvents.h"
#include "game/GameWindowOutlets.h"
#include "windows/IntroduceCustomizationWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/QuestCustomizationWindow.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Common::UI::WindowManager;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Map::QuestCustomization;
using Velmoran::Game::UI::QuestCustomizationWindow;
using Velmoran::State::QuestCustomizationController;

constexpr const char* kHouse = "fix_house_zone_01";

// The shipped first map on a fresh save, the old house's task done.
class QuestCustomizationTest : public EngineTest {
protected:
    Velmoran::GameWindowOutlets windowLinks_;

    QuestCustomizationTest() {
        LoadFirstMap([this](int count) { Frames(count); });
        ShowEveryDialogue();
        SeeMapIntroductions();
        SeeTheWitchCinema();
        // The daily bonus of the first opening, taken.
        if (auto* bonus = WindowManager::Instance().CurrentWindow()) bonus->Hide();
        Frames(40);
        const Velmoran::State::TaskInfo* task = nullptr;
        Velmoran::State::TaskController::TryGetTaskInfo(kHouse, task);
        Velmoran::State::TaskController::Instance()->CompleteTask(*task);
        // Before the first win the first zone's opening holds the map's chain.
        WinActiveLevels(1);
    }
    ~QuestCustomizationTest() override {
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    static QuestCustomization& House() {
        for (const auto& quest : Testing::LoadedMap()->questCustomizationManager->allQuests)
            if (quest.TaskId == kHouse) return *quest.Handler;
        throw std::runtime_error("no house");
    }
    static Engine::Animator& Look() { return *House().animator; }
    // The choice window after a hold on the house, or null.
    QuestCustomizationWindow* Hold() {
        House().OnPointerClick({});
        Frames(40);
        auto* window = WindowManager::Instance().CurrentWindow();
        return window && window->IsInteractable() ? window->Object().GetComponent<QuestCustomizationWindow>() : nullptr;
    }
    template <class W>
    static W* Open() {
        auto* window = WindowManager::Instance().CurrentWindow();
        return window && window->IsInteractable() ? window->Object().GetComponent<W>() : nullptr;
    }
    // A press on the house held for `frames` frames, on the map made ready.
    void Press(int frames) {
        ReadyMap();
        const Engine::Vec3 at = Engine::Camera::Main()->WorldToScreenPoint(House().Object().Position());
        Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, {at.x, at.y}, true});
        Frames(frames);
        Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Up, 0, {at.x, at.y}, true});
        Frames(40);
    }
    // The map's chain run to its end (the first win breaks the dragon's wall on the way).
    void ReadyMap() {
        Testing::LoadedMap()->UpdateState();
        for (int i = 0; i < 600 && !Testing::LoadedMap()->IsReady(); ++i) Frames(1);
        ASSERT_TRUE(Testing::LoadedMap()->IsReady());
    }
    static const std::string Variant() { return std::string(kHouse) + "_variant"; }
    static const std::string Preview() { return std::string(kHouse) + "_preview"; }
    static QuestCustomizationController& Customization() { return *QuestCustomizationController::Instance(); }
};

TEST_F(QuestCustomizationTest, AHoldOnTheFinishedHouseOpensItsChoiceAndATapDoesNot) {
    Press(6);
    EXPECT_EQ(Open<QuestCustomizationWindow>(), nullptr) << "a tap of 0.1 s";
    Press(20);
    EXPECT_NE(Open<QuestCustomizationWindow>(), nullptr);
}

TEST_F(QuestCustomizationTest, AHeldHouseIsDressedInThePickedLookAndCancellingReturnsToIt) {
    EXPECT_EQ(Look().GetInteger(Variant()), 0);  // the task's default look
    QuestCustomizationWindow* window = Hold();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Look().GetBool(Preview()));
    EXPECT_TRUE(Customization().CustomizationInProgressByTaskId(kHouse));
    EXPECT_EQ(window->SelectedIndex(), 0);
    // A second hold while the choice is open opens nothing more.
    House().OnPointerClick({});
    EXPECT_EQ(WindowManager::Instance().CurrentWindow(), window->Controller());

    // The first choice runs the tutorial: no closing, a look must be applied.
    EXPECT_FALSE(window->closeButton->Object().ActiveSelf());
    window->selectViewButtos[2]->MainButton->Click();
    EXPECT_EQ(Look().GetInteger(Variant()), 2);
    EXPECT_EQ(window->SelectedIndex(), 2);
    window->applyButton->Click();
    Frames(40);
    EXPECT_FALSE(Look().GetBool(Preview()));
    EXPECT_FALSE(Customization().HasActiveCustomization());
    EXPECT_FALSE(Customization().CustomizationInProgressByTaskId(kHouse));
    EXPECT_EQ(Customization().GetViewIndexByTaskId(kHouse), 2);

    window = Hold();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectedIndex(), 2);
    ASSERT_TRUE(window->closeButton->Object().ActiveSelf());
    window->selectViewButtos[1]->MainButton->Click();
    EXPECT_EQ(Look().GetInteger(Variant()), 1);
    window->closeButton->Click();
    Frames(40);
    EXPECT_EQ(Look().GetInteger(Variant()), 2);
    EXPECT_EQ(Customization().GetViewIndexByTaskId(kHouse), 2);
    EXPECT_FALSE(Customization().CustomizationInProgressByTaskId(kHouse));
}

// The game stopped with the window open: the map's customization step
// opens it again.
TEST_F(QuestCustomizationTest, AChoiceLeftOpenReopensAtTheMapsCustomizationStep) {
    Customization().ActivateCustomization(kHouse);
    Container::Destroy();
    Container::TryCreate();
    auto& customizations = *Testing::LoadedMap()->questCustomizationManager;
    customizations.Setup();
    EXPECT_FALSE(Customization().HasActiveCustomization());
    auto step = customizations.StartRoutine(customizations.UpdateState());
    Frames(40);
    EXPECT_TRUE(Customization().CustomizationInProgressByTaskId(kHouse));
    auto* window = WindowManager::Instance().CurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Object().GetComponent<QuestCustomizationWindow>(), nullptr);
    EXPECT_EQ(Look().GetInteger(Variant()), 0);
    EXPECT_TRUE(step.IsRunning()) << "the step waits for the window";
    window->Object().GetComponent<QuestCustomizationWindow>()->applyButton->Click();
    Frames(40);
    EXPECT_FALSE(step.IsRunning());
}

// The choice is asked for while another window loads, and the window
// manager drops the request: the step passes on, logged, once that window
// has closed, the choice ends as a closed one does, and the next hold opens
// it.
TEST_F(QuestCustomizationTest, AChoiceWhoseWindowWasDroppedPassesOnAndTheNextHoldOpensIt) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
    ReadyMap();
    WindowManager::ShowWindow<Velmoran::Game::UI::MapSettingsWindow>();
    auto step = House().StartRoutine(House().ForceShowRoutine());
    for (int i = 0; i < 120 && Open<Velmoran::Game::UI::MapSettingsWindow>() == nullptr; ++i) Frames(1);
    ASSERT_NE(Open<Velmoran::Game::UI::MapSettingsWindow>(), nullptr);
    Frames(30);
    EXPECT_TRUE(step.IsRunning()) << "the settings window is up";
    WindowManager::Instance().CurrentWindow()->ForceHide();
    Frames(3);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(LoggedContaining("QuestCustomization fix_house_zone_01: its choice window did not open"));
    EXPECT_FALSE(Customization().HasActiveCustomization());
    EXPECT_FALSE(Customization().CustomizationInProgressByTaskId(kHouse));
    EXPECT_FALSE(Look().GetBool(Preview()));
    EXPECT_NE(Hold(), nullptr);
}

// The map's chain reaches a choice the game stopped in while another window
// loads: the choice is passed over, logged, and the map ends ready.
TEST_F(QuestCustomizationTest, TheMapEndsReadyWhenAChoiceLeftOpenCannotReopen) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
    ReadyMap();
    Customization().ActivateCustomization(kHouse);
    Container::Destroy();
    Container::TryCreate();
    Testing::LoadedMap()->questCustomizationManager->Setup();
    WindowManager::ShowWindow<Velmoran::Game::UI::MapSettingsWindow>();
    Testing::LoadedMap()->UpdateState();
    for (int i = 0; i < 120 && Open<Velmoran::Game::UI::MapSettingsWindow>() == nullptr; ++i) Frames(1);
    ASSERT_NE(Open<Velmoran::Game::UI::MapSettingsWindow>(), nullptr);
    Frames(30);
    EXPECT_FALSE(Testing::LoadedMap()->IsReady());
    WindowManager::Instance().CurrentWindow()->ForceHide();
    for (int i = 0; i < 600 && !Testing::LoadedMap()->IsReady(); ++i) Frames(1);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_TRUE(LoggedContaining("QuestCustomization fix_house_zone_01: its choice window did not open"));
    EXPECT_FALSE(Customization().HasActiveCustomization());
}

// With a choice marked open and no window to wait for, the step opens
// nothing and passes on, logged.
TEST_F(QuestCustomizationTest, AStepWhileAChoiceIsMarkedOpenPassesOn) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
    ReadyMap();
    Customization().ActivateCustomization(kHouse);
    auto step = House().StartRoutine(House().ForceShowRoutine());
    Frames(3);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
    EXPECT_TRUE(LoggedContaining("QuestCustomization fix_house_zone_01: another choice is open"));
}

// After the house's task is paid: its choice first, then the map reacts,
// the introduction points at the house until a touch, and the map is ready.
TEST_F(QuestCustomizationTest, APaidTaskOpensItsChoiceBeforeTheMapReactsThenTheIntroduction) {
    HeardEvents<Tovask::Events::OnTaskAnimationComplete> animated;
    const Velmoran::State::TaskInfo* task = nullptr;
    Velmoran::State::TaskController::TryGetTaskInfo(kHouse, task);
    Testing::LoadedMap()->taskManager->FireTaskCompleteEvent(*task);
    Frames(40);
    auto* window = Open<QuestCustomizationWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(animated.records.empty());
    window->selectViewButtos[1]->MainButton->Click();
    window->applyButton->Click();
    Frames(40);
    ASSERT_EQ(animated.records.size(), 1u);
    EXPECT_EQ(animated.records[0].taskInfo.Id, kHouse);
    EXPECT_NE(Open<Velmoran::Game::UI::IntroduceCustomizationWindow>(), nullptr);
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, {100, 100}, true});
    Frames(2);
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Up, 0, {100, 100}, true});
    Frames(40);
    EXPECT_EQ(Open<Velmoran::Game::UI::IntroduceCustomizationWindow>(), nullptr);
    for (int i = 0; i < 600 && !Testing::LoadedMap()->IsReady(); ++i) Frames(1);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_EQ(Customization().GetViewIndexByTaskId(kHouse), 1);
    EXPECT_TRUE(Velmoran::State::TutorialController::Instance()->IsTutorialFinished(
        QuestCustomizationController::TUTORIAL_ID));
}

}  // namespace
}  // namespace Testing
