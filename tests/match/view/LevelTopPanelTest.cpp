#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "match/view/LevelTopPanel.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/links/IShopWindows.h"
#include "state/links/OutletBinding.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PriceInfo;

// The level's top panel on a screen of its own, showing 1094 gold.
class LevelTopPanelTest : public Testing::EngineTest {
protected:
    LevelTopPanelTest() {
        screen.AddComponent<Engine::Canvas>();
        panel.Build(screen, {{"items/apple", 10}, {"items/pumpkin", 1}}, 12);
        panel.SetGold(1094);
        goals = Engine::FindObjectByName("GoalsPanel")->GetComponent<Engine::CanvasGroup>();
        money = Engine::FindObjectByName("MoneyPanel")->GetComponent<Engine::CanvasGroup>();
    }

    static std::string Gold() { return Engine::FindObjectByName("Gold")->GetComponent<Engine::Label>()->Text(); }
    // A part of the panel, shown or hidden.
    static Engine::GameObject* Under(const Engine::GameObject& parent, const std::string& name) {
        for (const auto& child : parent.Children()) {
            if (child->Name() == name) return child.get();
            if (auto* found = Under(*child, name)) return found;
        }
        return nullptr;
    }
    Engine::GameObject& Part(const std::string& name) const { return *Under(screen, name); }
    float Size(const std::string& name) const { return Part(name).LocalScale().x; }

    // The largest alpha the two halves both had on one frame, over `frames` frames.
    float MostOverlapOver(int frames) {
        float most = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            most = std::max(most, std::min(goals->Alpha(), money->Alpha()));
        }
        return most;
    }

    Engine::GameObject& screen = *Engine::GameObject::Create("LevelScreen");
    LevelTopPanel panel;
    Engine::CanvasGroup* goals = nullptr;
    Engine::CanvasGroup* money = nullptr;
};

// The moves, the goals and the gold never show through each other: going to
// the gold and back, one half is gone before the other comes.
TEST_F(LevelTopPanelTest, TheTwoHalvesNeverShowTogether) {
    panel.ShowMoneyPanel();
    EXPECT_EQ(MostOverlapOver(40), 0.0f);
    EXPECT_EQ(money->Alpha(), 1.0f);
    EXPECT_EQ(goals->Alpha(), 0.0f);

    panel.ShowGoalsPanel();
    EXPECT_EQ(MostOverlapOver(40), 0.0f);
    EXPECT_EQ(goals->Alpha(), 1.0f);
    EXPECT_EQ(money->Alpha(), 0.0f);
}

// Moves bought for 900 of 1094 gold: the counter counts down to what is
// left, and the finale's count up starts from there.
TEST_F(LevelTopPanelTest, TheGoldFollowsTheBalance) {
    panel.ShowMoneyPanel();
    Frames(40);
    ASSERT_EQ(Gold(), "1094");

    Quenzal::Events::EventManager::Fire(Tovask::Events::Balance_Change{PriceInfo::FromHardCurrency(194)});
    Frames(70);
    EXPECT_EQ(Gold(), "194");

    panel.AnimateGoldTo(200);
    Frames(70);
    EXPECT_EQ(Gold(), "200");
}

// The panel shows the level's number from the start.
struct RecordedShop : Velmoran::State::IShopWindows {
    void OpenShop(std::function<void()>) override { ++opened; }
    void ShowNoConnection() override { ++noConnection; }
    void ShowPurchaseCancelled() override {}
    int opened = 0;
    int noConnection = 0;
};

// The gold half presses through to the purchases while it shows: with no
// store here, they tell of no connection.
TEST_F(LevelTopPanelTest, TheShownGoldOpensTheShop) {
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
    RecordedShop shop;
    Velmoran::State::OutletBinding<Velmoran::State::IShopWindows> binding{shop};
    Container::TryCreate();
    auto& button = *Engine::FindObjectByName("MoneyPanel")->GetComponent<Engine::Button>();
    button.Click();
    EXPECT_EQ(shop.opened + shop.noConnection, 0) << "the goals half shows";
    panel.ShowMoneyPanel();
    Frames(40);
    button.Click();
    EXPECT_EQ(shop.opened + shop.noConnection, 1);
    Container::Destroy();
}

TEST_F(LevelTopPanelTest, ShowsTheLevelsNumber) {
    EXPECT_EQ(Part("LevelNumber").GetComponent<Engine::Label>()->Text(), "12");
}

// A count going down pulses the icon (1.15, 0.9, back to 1 over 0.4 s) and
// the count (1.15, back over 0.3 s) under a burst; a second drop mid-pulse
// starts again from the rest size.
TEST_F(LevelTopPanelTest, ACountGoingDownPulsesTheIconAndTheCount) {
    panel.ShowGoalCount(0, 9, false);
    EXPECT_EQ(Part("GoalCount0").GetComponent<Engine::Label>()->Text(), "9");
    EXPECT_TRUE(Part("GoalUpdateFx0").ActiveSelf());
    Frames(6);  // 0.1 s
    EXPECT_NEAR(Size("GoalIcon0"), 1.15f, 0.01f);
    EXPECT_NEAR(Size("GoalCount0"), 1.15f, 0.01f);
    Frames(12);  // 0.3 s
    EXPECT_NEAR(Size("GoalIcon0"), 0.9f, 0.01f);
    EXPECT_NEAR(Size("GoalCount0"), 1.0f, 0.01f);
    Frames(6);  // 0.4 s
    EXPECT_NEAR(Size("GoalIcon0"), 1.0f, 0.01f);
    EXPECT_FALSE(Part("GoalUpdateFx0").ActiveSelf());

    panel.ShowGoalCount(0, 8, false);
    Frames(3);
    panel.ShowGoalCount(0, 7, false);
    EXPECT_EQ(Size("GoalIcon0"), 1.0f);
    Frames(6);
    EXPECT_NEAR(Size("GoalIcon0"), 1.15f, 0.01f);
    EXPECT_EQ(Part("GoalCount0").GetComponent<Engine::Label>()->Text(), "7");
}

// A goal done: its count goes, the slot swells to 1.25 in 0.15 s and holds
// until 0.5 s, shrinks back in 0.15 s, then the checkmark grows in 0.15 s;
// the burst over the panel keeps its size while the slot swells.
TEST_F(LevelTopPanelTest, AGoalDoneSwellsItsSlotThenShowsTheCheckmark) {
    panel.ShowGoalCount(1, 0, true);
    EXPECT_FALSE(Part("GoalCount1").ActiveSelf());
    EXPECT_TRUE(Part("GoalCompletionFx1").ActiveSelf());
    EXPECT_NE(Part("GoalCompletionFx1").Parent(), Part("GoalSlot1").Parent());
    Frames(9);  // 0.15 s
    EXPECT_NEAR(Size("GoalSlot1"), 1.25f, 0.01f);
    Frames(20);  // 0.48 s
    EXPECT_NEAR(Size("GoalSlot1"), 1.25f, 0.01f);
    EXPECT_FALSE(Part("GoalCheck1").ActiveSelf());
    Frames(11);  // 0.67 s
    EXPECT_NEAR(Size("GoalSlot1"), 1.0f, 0.01f);
    EXPECT_TRUE(Part("GoalCheck1").ActiveSelf());
    Frames(10);
    EXPECT_NEAR(Size("GoalCheck1"), 1.0f, 0.01f);
    EXPECT_EQ(Size("GoalSlot0"), 1.0f) << "the other slot stays as it is";
}

}  // namespace
