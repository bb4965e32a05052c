/*
 * Checks the game's entry point for reward videos, from the request to the answer and the cooldown
 * that a reward starts. Each test picks an ad service and starts the game state on it before
 * showing a video; the answer arrives when the service reports an outcome, or at once when the
 * placement is resting. One test also cuts off the saving at each disk step, to check that a
 * reward and its cooldown are stored together.
 */
#include "services/ads/RewardedVideos.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdService.h"
#include "services/ads/StandInAdMediation.h"
#include "state/VelmoranGameState.h"
#include "state/ads/AdController.h"
#include "state/lives/LivesController.h"
#include "state/links/Outlet.h"
#include "state/progress/ProgressController.h"
#include "tests/state/SaveFiles.h"
#include "tests/services/ads/FakeMediation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KillPoints.h"

namespace ServicesTesting {
namespace {

using Tovask::Tools::Ad::AdManager;
using Tovask::Tools::Ad::AdType;
using Tovask::Tools::Ad::RewardedVideos;

// The whole game state with every level completed (so ads are on), the ads
// controller asking the ad manager over the given service.
class RewardedVideosTest : public Testing::EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

    // Kept out of the constructor because each test brings its own service, and one starts the
    // state anew many times. It must run before the first video is shown.
    void StartOn(Tovask::Tools::Ad::IAdMediation& mediation) {
        AdManager::SetMediation(&mediation);
        Velmoran::State::Outlet<Velmoran::State::IAdService>::Set(&service);
        Container::TryCreate();
        Engine::Application::SetDevelopmentBuild(true);
        Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    }
    ~RewardedVideosTest() override {
        // The controllers go before the outlet and the service that they ask.
        Container::Destroy();
        Velmoran::State::Outlet<Velmoran::State::IAdService>::Set(nullptr);
        AdManager::SetMediation(nullptr);
        Engine::Application::SetDevelopmentBuild(false);
    }

    // Shows a video of the type; its answer lands in `rewarded`.
    void Show(AdType type) {
        // An empty value means that no answer has come yet, which a plain false could not tell
        // apart from a refusal.
        rewarded.reset();
        videos.ShowRewardedAd(type, [this](bool r) { rewarded = r; });
    }
    void Wait(double seconds) {
        Frames(1, seconds);
        Quenzal::State::GameState::Instance()->Update();
    }

    Tovask::Tools::Ad::AdService service;
    RewardedVideos videos;
    std::optional<bool> rewarded;
};

TEST_F(RewardedVideosTest, AWatchedVideoRewardsAndRestsItsPlacementWhileAnUnwatchedOneChangesNothing) {
    FakeMediation mediation;
    StartOn(mediation);
    EXPECT_TRUE(videos.VideoIsReady());

    Show(AdType::ADD_MOVES);
    // An unfinished video answers false and starts no cooldown, so the next two requests reach the
    // service too: three shown in all.
    mediation.listener->OnRewardedVideoClosed();
    EXPECT_EQ(rewarded, false);
    Show(AdType::ADD_MOVES);
    mediation.listener->OnRewardedVideoShowFailed("no fill");
    EXPECT_EQ(rewarded, false);
    Show(AdType::ADD_MOVES);
    mediation.listener->OnRewardedVideoRewarded();
    EXPECT_EQ(rewarded, true);
    EXPECT_EQ(mediation.shown.size(), 3u);

    // The moves cooldown runs: nothing is shown for moves, lives still are.
    Show(AdType::ADD_MOVES);
    // A resting placement answers false at once and the service is not asked, so the count stays
    // at three.
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(mediation.shown.size(), 3u);
    Show(AdType::ADD_LIVE_ON_LEVEL);
    mediation.listener->OnRewardedVideoRewarded();
    EXPECT_EQ(rewarded, true);
    // Two minutes are enough for the moves cooldown to end but not for the one that the life video
    // started.
    Wait(120.0);
    Show(AdType::ADD_MOVES);
    EXPECT_EQ(mediation.shown.back(), "add_moves");
    EXPECT_EQ(mediation.shown.size(), 5u);
    // The doubling video shares its cooldown with the life videos, so it is refused and the count
    // stays at five.
    Show(AdType::FINISH_LEVEL_X2);
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(mediation.shown.size(), 5u);
}

// Killed at any step of the disk while a watched video's reward is saved,
// the next start finds the life given with the placement resting, or neither.
TEST_F(RewardedVideosTest, AVideoKilledWhileItsRewardIsSavedIsPaidWithItsRestOrNotAtAll) {
    FakeMediation mediation;
    // Looked up at each use, because every step destroys and recreates the game state and a stored
    // reference would be left dangling.
    const auto lives = []() -> Quenzal::State::LivesController& { return *Quenzal::State::LivesController::Instance(); };
    int before = 0;
    Testing::ForEachKillPoint(
        30,
        [&] {
            Container::Destroy();
            // Every step starts from an empty save, so that what an earlier kill left on disk
            // can't affect the next one.
            StateTesting::DeleteSaves();
            StartOn(mediation);
            // Dropping a life leaves room for one to be restored; flushing then puts the lowered
            // count on disk, where the restart will find it.
            lives().DropLive();
            Quenzal::State::GameState::Instance()->FlushSaves();
            before = lives().Lives();
        },
        [&](const auto& arm) {
            // Armed only after the preparation, so the kill falls on the writes of the video's
            // reward and not on those of the setup.
            arm();
            videos.ShowRewardedAd(AdType::ADD_LIVE_ON_MAP, [&lives](bool rewarded) {
                if (rewarded) lives().TryRestoreOneLive();
            });
            mediation.listener->OnRewardedVideoRewarded();
            Quenzal::State::GameState::Instance()->FlushSaves();
        },
        [&](int step) {
            // Discards what is in memory and loads again, so the checks see only what reached the
            // disk.
            Container::Destroy();
            Container::TryCreate();
            const bool given = lives().Lives() == before + 1;
            EXPECT_TRUE(given || lives().Lives() == before) << "killed at step " << step;
            // A life without a running cooldown could be earned again at once, and a cooldown
            // without the life would cost the player a reward; either mismatch fails.
            EXPECT_EQ(Velmoran::State::AdController::Instance()->TimerIsReady(AdType::ADD_LIVE_ON_MAP), !given)
                << "killed at step " << step;
            return given;
        });
}

TEST_F(RewardedVideosTest, TheStandInsVideoFinishesAfterAShortWhileInADevelopmentBuildOnly) {
    Tovask::Tools::Ad::StandInAdMediation standIn;
    StartOn(standIn);
    ASSERT_TRUE(videos.VideoIsReady());
    Show(AdType::ADD_LIVE_ON_MAP);
    // No answer after one second, but one after two half-second frames more, so the video ends
    // between one and two seconds.
    Frames(1, 1.0);
    EXPECT_FALSE(rewarded.has_value());
    Frames(2, 0.5);
    EXPECT_EQ(rewarded, true);

    // Availability follows the switch right away, without restarting the service.
    Engine::Application::SetDevelopmentBuild(false);
    EXPECT_FALSE(videos.VideoIsReady());
}

}  // namespace
}  // namespace ServicesTesting
