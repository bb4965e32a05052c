#include "windows/DailyTaskWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "match/model/ItemKinds.h"
#include "match/view/ItemLook.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DefsController.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/DailyTaskGoalSprites.h"
#include "windows/DailyTaskIconView.h"
#include "windows/StartLevelWindow.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Testing {
namespace {

using Tovask::Tools::FlyingResourcesManager;
using Velmoran::Game::UI::DailyTaskGoalSprites;
using Velmoran::Game::UI::DailyTaskIconView;
using Velmoran::Game::UI::DailyTaskWindow;
using Velmoran::Game::UI::FlyingIcon;
using Velmoran::Game::UI::StartLevelWindow;

class DailyTaskWindowTest : public LevelWindowsTest {};

// Every goal of the shipped chains shows the picture the level's goals panel
// shows for the level goal it counts: a powerup's body (either rocket's for
// "ROCKET"), an item's own.
TEST_F(DailyTaskWindowTest, EveryShippedGoalShowsTheLevelGoalsPicture) {
    const auto& defs = *Velmoran::State::DefsController::Instance();
    const auto kinds = Velmoran::Game::Match::ItemKinds::FromDefs(defs.Common());
    const auto sprites = DailyTaskGoalSprites();
    const struct {
        const char* goal;
        const char* levelGoal;
        const char* sprite;
    } cases[] = {{"BOMB", "goal_bomb", "items/bomb"},       {"ROCKET", "goal_rocket", "items/rocket_h"},
                 {"BAT", "goal_bat", "items/bat"},          {"LAMP", "goal_lamp", "items/lamp"},
                 {"apple", "apple", "items/apple"},         {"pumpkin", "pumpkin", "items/pumpkin"},
                 {"agaric", "agaric", "items/agaric"},      {"blackberry", "blackberry", "items/blackberry"},
                 {"raspberry", "raspberry", "items/raspberry"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(sprites.contains(c.goal)) << c.goal;
        EXPECT_EQ(sprites.at(c.goal), c.sprite) << c.goal;
        EXPECT_EQ(Velmoran::Game::Match::ItemLook::GoalIconSprite(kinds, c.levelGoal), c.sprite) << c.goal;
    }
    int goals = 0;
    for (const auto& chain : defs.Defs().DailyTasksDefs.DailyChains)
        for (const auto& task : chain.Tasks)
            for (const auto& goal : task.Goals) {
                ++goals;
                const auto sprite = sprites.find(goal.Name);
                ASSERT_NE(sprite, sprites.end()) << goal.Name;
                const auto kind = kinds.Find(sprite->second.substr(sprite->second.find('/') + 1));
                EXPECT_TRUE(kind != Velmoran::Game::Match::NoId && kinds.Item(kind).Registered)
                    << goal.Name << " shows " << sprite->second << ", no item the board draws";
            }
    EXPECT_GT(goals, 0);
}

// The start-level window's daily icon shows today's goal in its laid-out
// place: the game's pictures have no sizes of their own to ask for.
TEST_F(DailyTaskWindowTest, TheStartLevelIconShowsTheGoalWithoutAskingForItsSize) {
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    auto* window = Open<StartLevelWindow>();
    ASSERT_NE(window, nullptr);
    Frames(1);
    auto& icon = *window->Object().GetComponentsInChildren<DailyTaskIconView>(true).front();
    ASSERT_TRUE(icon.Object().ActiveSelf());
    EXPECT_TRUE(icon.icon->Sprite().starts_with("items/")) << icon.icon->Sprite();
    EXPECT_EQ(ErrorsLogged("no sprite"), 0u);
}

// The task's bar is drawn as the fill of its picture, shortened short of the
// goal, with the star at the fill's end.
TEST_F(DailyTaskWindowTest, TheBarFillsToTheTasksProgress) {
    auto* window = Open<DailyTaskWindow>();
    ASSERT_NE(window, nullptr);
    Frames(1);
    auto& bar = *window->dailyTaskWindowAnimation->mainWindow.dailyTaskProgressBar;
    const auto& fill = *bar.fillImage->Object().GetComponent<Engine::Image>();
    const float width = bar.fillImage->Object().GetComponent<Engine::RectTransform>()->SizeDelta().x;
    const struct {
        int done, total;
        float fill;
    } cases[] = {{0, 25, 0}, {10, 25, 0.36f}, {24, 25, 0.864f}, {25, 25, 1}, {27, 25, 1}, {0, 0, 1}};
    for (const auto& c : cases) {
        bar.Init(c.done, c.total, false);
        EXPECT_NEAR(fill.FillAmount(), c.fill, 1e-4) << c.done << "/" << c.total;
        const auto* handle = bar.handleImage->Object().GetComponent<Engine::RectTransform>();
        EXPECT_EQ(handle->Object().ActiveSelf(), c.fill > 0.05f) << c.done << "/" << c.total;
        EXPECT_NEAR(handle->AnchoredPosition().x, (c.fill - 0.5f) * width, 0.1) << c.done << "/" << c.total;
    }
}

// The collected gold's coins fly to the counter over the window they leave:
// the game's windows have no common UI parent, and a coin outside every
// canvas is not drawn at all.
TEST_F(DailyTaskWindowTest, TheCoinsFlyOverTheWindow) {
    const auto& task = Velmoran::State::DefsController::Instance()->Defs().DailyTasksDefs.DailyChains.at(0).Tasks.at(0);
    DailyTaskWindow* window = nullptr;
    WindowManager::ShowWindowImmediate<DailyTaskWindow>([&](DailyTaskWindow& shown) {
        window = &shown;
        shown.Show(task, nullptr);
    });
    ASSERT_NE(window, nullptr);
    Frames(1);
    FlyingResourcesManager::StartFlyGold(window->goldReward->Object().Position(), *window->_flyingGoldPrebab,
                                         DailyTaskWindow::GOLD_COINS, 1);
    auto* coin = Engine::FindFirstOfType<FlyingIcon>();
    ASSERT_NE(coin, nullptr);
    const Engine::Canvas* canvas = nullptr;
    for (Engine::GameObject* o = &coin->Object(); o && !canvas; o = o->Parent()) canvas = o->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << "a coin in no canvas";
    EXPECT_GT(canvas->EffectiveSortingOrder(), window->Controller()->Order());
    Frames(1);
    EXPECT_TRUE(coin->IsFlying());
}

}  // namespace
}  // namespace Testing
