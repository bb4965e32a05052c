#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/scenes/GameScenes.h"
#include "match/flow/ILevelWindows.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "tests/support/EngineTest.h"
#include "tests/match/flow/RunningLevel.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// The level's windows: the win leaves the level's scene as it is.
struct Windows final : ILevelWindows {
    // The scene holds a pointer to this object, so a test can count the openings and, through
    // `open`, pretend that a window is up.
    int winStreakShown = 0;
    bool open = false;
    void ShowLevelWin(const Velmoran::State::LevelAttemptStats&, const Velmoran::State::Common::PriceInfo&, int) override {}
    void ShowAddMoves(const Velmoran::State::LevelAttemptStats&) override {}
    void ShowRestartLevel(const std::string&, const std::vector<Velmoran::State::BoosterName>&) override {}
    void ShowLevelSettings(std::function<void()>) override {}
    void ShowWinStreak() override { ++winStreakShown; }
    bool HasWindows() const override { return open; }
};

// A shipped level played in the window by the real starter.
class LevelRewardViewsTest : public EngineTest {
protected:
    // The state container outlives a single test unless it is destroyed here; this body runs while
    // `windows_` still exists.
    ~LevelRewardViewsTest() override { Container::Destroy(); }

    void Start(const char* level) {
        Velmoran::RegisterGameScenes(
            {.consentScreen = {},
             .titleScreen = {},
             .soundObjects = {},
             .levelScene = LevelSceneBuilder({.windows = &windows_, .seed = 20261226u, .windowed = true})});
        Container::TryCreate();
        Velmoran::State::LevelController::Instance()->StartLevel(level, true, {}, Velmoran::State::LoadingMode::Tip);
        // Gives the level at most 3600 frames to load and settle, so a level that never becomes
        // ready fails the test instead of hanging it.
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
        ASSERT_TRUE(Waiting());
    }
    // There is no running level until the scene is up, so the pointer is tested first and counts
    // as not waiting.
    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }

    Windows windows_;
};

TEST_F(LevelRewardViewsTest, TappingTheDialOpensTheWinStreakWindowOnlyWhileTheBoardTakesGestures) {
    Start("level_002_01");
    const Engine::GameObject* layer = Engine::FindObjectByName("LevelRewards");
    ASSERT_NE(layer, nullptr);
    // Hidden, as the level's streak is off; its button still answers.
    const Engine::GameObject* dial = layer->FindChild("WinStreakDialPlace")->FindChild("WinStreakDial");
    ASSERT_NE(dial, nullptr);
    EXPECT_FALSE(dial->ActiveSelf());
    auto* button = dial->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_EQ(windows_.winStreakShown, 1);
    windows_.open = true;
    button->Click();
    EXPECT_EQ(windows_.winStreakShown, 1) << "a window is up";
    windows_.open = false;
    // No frame passes between the move and the click, so the click lands while the move is still
    // running.
    ASSERT_TRUE(Testing::RunningLevel()->PlayFirstPossibleMove());
    button->Click();
    EXPECT_EQ(windows_.winStreakShown, 1) << "a move runs";
    // Lets the started move finish before the fixture is torn down.
    EXPECT_TRUE(runtime().RunUntilIdle(600));
}

// Each powerup the finale sets off sends a coin, with its "+1", from its
// cell to the gold counter.
TEST_F(LevelRewardViewsTest, AWonLevelsFinalPowerupsSendCoinsToTheGoldCounter) {
    Start("level_001_01");
    // Held weakly, so a gone picture's place is never taken for a new one's.
    std::set<std::weak_ptr<const Engine::GameObject>, std::owner_less<>> coins, plusOnes;
    // Up to 36000 frames, playing a move whenever the board waits for one; it also stops if the
    // level goes away.
    for (int frame = 0; frame < 60 * 600 && Testing::RunningLevel() && !Testing::RunningLevel()->LevelWon(); ++frame) {
        if (Waiting()) {
            ASSERT_TRUE(Testing::RunningLevel()->PlayFirstPossibleMove());
        }
        Frames(1);
    }
    ASSERT_TRUE(Testing::RunningLevel() && Testing::RunningLevel()->LevelWon());
    const Engine::GameObject* layer = Engine::FindObjectByName("LevelRewards");
    ASSERT_NE(layer, nullptr);
    // Looks at the children in each of 1200 frames, since the pictures come and go. The sets count
    // a picture seen in many frames once, and keep it after it is gone.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        for (const auto& child : layer->Children()) {
            if (child->Name() == "FlyingGold") coins.insert(child);
            if (child->Name() == "PlusOneGold") plusOnes.insert(child);
        }
        Frames(1);
    }
    // Without this, a finale that sent nothing would pass the next check as 0 equal to 0.
    EXPECT_GT(coins.size(), 0u);
    EXPECT_EQ(plusOnes.size(), coins.size());
}

}  // namespace
}  // namespace Testing
