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
#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PriceInfo;

// The level's top panel on a screen of its own, showing 1094 gold.
class LevelTopPanelTest : public Testing::EngineTest {
protected:
    LevelTopPanelTest() {
        auto& screen = *Engine::GameObject::Create("LevelScreen");
        screen.AddComponent<Engine::Canvas>();
        panel.Build(screen, {{"items/apple", 10}});
        panel.SetGold(1094);
        goals = Engine::FindObjectByName("GoalsPanel")->GetComponent<Engine::CanvasGroup>();
        money = Engine::FindObjectByName("MoneyPanel")->GetComponent<Engine::CanvasGroup>();
    }

    static std::string Gold() { return Engine::FindObjectByName("Gold")->GetComponent<Engine::Label>()->Text(); }

    // The largest alpha the two halves both had on one frame, over `frames` frames.
    float MostOverlapOver(int frames) {
        float most = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            most = std::max(most, std::min(goals->Alpha(), money->Alpha()));
        }
        return most;
    }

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

}  // namespace
