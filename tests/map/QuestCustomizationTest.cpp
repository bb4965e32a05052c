#include <gtest/gtest.h>

#include "app/scenes/GameScenes.h"
#include "map/MapHolder.h"
#include "map/QuestCustomization.h"
#include "platform/Application.h"
#include "platform/SceneManager.h"
#include "platform/animation/Animator.h"
#include "presentation/windows/WindowManager.h"
#include "state/VelmoranGameState.h"
#include "state/customization/QuestCustomizationController.h"
#include "state/daily/DailyRewardsController.h"
#include "state/tasks/TaskController.h"
#include "tests/map/BoundMapScene.h"
#include "tests/support/EngineTest.h"
#include "tests/windows/BoundWindowLinks.h"
#include "windows/GameWindowList.h"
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
    BoundWindowLinks windowLinks_;

    QuestCustomizationTest() {
        Engine::Application::SetDevelopmentBuild(true);
        Velmoran::RegisterGameScenes(
            {.consentScreen = {}, .titleScreen = {}, .soundObjects = {}, .mapScene = BuildBoundMapScene, .levelScene = {}});
        Velmoran::Game::UI::RegisterGameWindows();
        Engine::SceneManager::LoadScene("map_01");
        Frames(30);
        Quenzal::State::DailyRewardsController::Instance()->SaveTimeAfterRewarded();
        const Velmoran::State::TaskInfo* task = nullptr;
        Velmoran::State::TaskController::TryGetTaskInfo(kHouse, task);
        Velmoran::State::TaskController::Instance()->CompleteTask(*task);
    }
    ~QuestCustomizationTest() override {
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    static QuestCustomization& House() {
        for (const auto& quest : MapHolder::Instance()->questCustomizationManager->allQuests)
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
    static const std::string Variant() { return std::string(kHouse) + "_variant"; }
    static const std::string Preview() { return std::string(kHouse) + "_preview"; }
    static QuestCustomizationController& Customization() { return *QuestCustomizationController::Instance(); }
};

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

}  // namespace
}  // namespace Testing
