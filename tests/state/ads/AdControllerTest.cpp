/*
 * Tests when a rewarded video may be offered, how a watched video starts a cooldown, and what the
 * ads element of the save keeps. One fake answers as both the ad service and the analytics through
 * their outlets. A test registers its definitions first, then starts on a written save, since the
 * definitions are read while the state is built, and then calls the controller. Two cooldown
 * timers take part, one for ADD_MOVES and one shared by the other placements tried here; both
 * follow the virtual clock, so Tick moves them.
 */
#include "state/ads/AdController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/links/IAdService.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Tovask::Tools::Ad::AdType;
using Velmoran::State::AdController;
using Velmoran::State::Outlet;

// Looks the controller up on each call, because every Start builds new controllers and a kept
// reference would point to a destroyed one.
AdController& Ads() { return *AdController::Instance(); }

// The ad service's answers, and the ads events reported.
struct FakeServices : Velmoran::State::IAdService, Velmoran::State::IAnalytics {
    void Init() override { ++starts; }
    bool IsRewardedVideoAvailable() const override { return available; }
    int OfferwallTotalCredits() const override { return totalCredits; }
    void GoldFlow(int, std::string_view) override {}
    void FirePolicySigned() override { events.push_back("policy_signed"); }
    // The placement is part of the recorded text, so a test also sees which placement lacked a
    // video.
    void FireRewardedAdEmpty(std::string_view placement) override { events.push_back("ad_empty " + std::string(placement)); }

    bool available = true;
    int totalCredits = 0;
    int starts = 0;
    std::vector<std::string> events;
};

// Two levels, ads from the completion of the first, with 5 and 2 minute cooldowns.
class AdControllerTest : public StoryStateTest {
protected:
    // The outlets are filled before any Start, because the controller starts the ad service while
    // the state is being built.
    AdControllerTest() {
        Outlet<Velmoran::State::IAdService>::Set(&services);
        Outlet<Velmoran::State::IAnalytics>::Set(&services);
    }
    // This body runs before `services` is destroyed, and the base class takes the container down
    // only after that. Emptying the outlets here keeps the container from reaching a dead object
    // during its own destruction.
    ~AdControllerTest() override {
        Outlet<Velmoran::State::IAdService>::Set(nullptr);
        Outlet<Velmoran::State::IAnalytics>::Set(nullptr);
    }

    // Puts the ads element after two fixed levels on one map; an empty string gives definitions
    // without the element.
    void UseAdsDefs(const std::string& ads) {
        UseDefs(R"(<levels><level id="a"/><level id="b"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>)" + ads);
    }
    // A save with the first level completed (or not) and that ads element.
    static void StartWith(bool firstCompleted, const std::string& ads = "") {
        // The state of level "a" is the switch: the ads of kAds unlock on its completion, so
        // ACTIVE keeps them locked. The version is the one a first run writes.
        StartOn(3140000, std::string(R"(<progress><levels_progress id="a" state=")") +
                             (firstCompleted ? "COMPLETED" : "ACTIVE") +
                             R"(" play_attempts="1"/><player_progress current_map_id="m"/></progress>)" + ads);
    }

    FakeServices services;
};

// The times are milliseconds: 300000 is the 5 minutes of the common timer, 120000 the 2 minutes of
// the moves timer.
constexpr const char* kAds = R"(<ads active_on_level_id="a"><between_ad_common time="300000"/><between_ad_moves time="120000"/></ads>)";

TEST_F(AdControllerTest, AWatchedVideoRestsItsPlacementGroupForItsCooldown) {
    UseAdsDefs(kAds);
    StartWith(true);
    EXPECT_EQ(services.starts, 1);
    for (AdType type : {AdType::ADD_MOVES, AdType::ADD_LIVE_ON_MAP, AdType::FINISH_LEVEL_X2})
        EXPECT_TRUE(Ads().CheckAndFireRewardedAdAvailability(type)) << static_cast<int>(type);

    // Starts the moves timer alone, so the placements of the common timer stay ready.
    Ads().SaveRewardTime(AdType::ADD_MOVES);
    EXPECT_FALSE(Ads().TimerIsReady(AdType::ADD_MOVES));
    EXPECT_TRUE(Ads().TimerIsReady(AdType::ADD_LIVE_ON_LEVEL));
    EXPECT_TRUE(Ads().TimerIsReady(AdType::FINISH_LEVEL_X2));
    // A second early counts as over: with half a second left it is ready.
    Tick(1, 118.0);
    EXPECT_FALSE(Ads().TimerIsReady(AdType::ADD_MOVES));
    // 120 s less the 118 s passed leaves 2000 ms, which is still more than the last second that
    // counts as over.
    EXPECT_EQ(Ads().GetTimeDifference(AdType::ADD_MOVES).MsLong(), 2000);
    Tick(1, 1.5);
    EXPECT_TRUE(Ads().TimerIsReady(AdType::ADD_MOVES));

    // A reward for one placement of the common timer rests all the others that share it, DEFAULT
    // included, and leaves the moves timer as it was.
    Ads().SaveRewardTime(AdType::ADD_LIVE_ON_MAP);
    for (AdType type : {AdType::ADD_LIVE_ON_LEVEL, AdType::FINISH_LEVEL_X2, AdType::CHEST_X2, AdType::DEFAULT})
        EXPECT_FALSE(Ads().CheckAndFireRewardedAdAvailability(type)) << static_cast<int>(type);
    EXPECT_TRUE(Ads().TimerIsReady(AdType::ADD_MOVES));
    Tick(1, 299.0);
    // 299 of the 300 seconds have passed, so the common timer is within its last second and counts
    // as ready.
    EXPECT_TRUE(Ads().TimerIsReady(AdType::CHEST_X2));
    // Refusals caused by a cooldown report nothing; "ad_empty" is for a video that is missing when
    // everything else allows it.
    EXPECT_TRUE(services.events.empty());
}

TEST_F(AdControllerTest, VideosNeedAdsOnAndTheUnlockingLevelAndOnlyThenReportAMissingVideo) {
    struct Case {
        std::string ads;
        bool firstCompleted;
        bool available;
        bool ready;
        std::vector<std::string> events;
    };
    // Only the second row expects an event: ads are on and the level is completed, so the missing
    // video is the one obstacle. Where ads are off or still locked, a missing video goes
    // unreported.
    const std::vector<Case> cases{
        {kAds, true, true, true, {}},
        {kAds, true, false, false, {"ad_empty add_moves"}},
        {kAds, false, true, false, {}},
        {kAds, false, false, false, {}},
        {R"(<ads active_on_level_id="a" is_disabled="true"/>)", true, true, false, {}},
        {R"(<ads active_on_level_id="a" is_disabled="true"/>)", true, false, false, {}},
        // Without the element ads unlock with "level_005_01", which these definitions lack.
        {"", true, true, false, {}},
    };
    for (const Case& c : cases) {
        // Each row registers its definitions and rebuilds the state on a new save, so no timer or
        // unlocked level carries over from the row before.
        UseAdsDefs(c.ads);
        StartWith(c.firstCompleted);
        services.available = c.available;
        // Cleared after the start, so that only the two calls below can add events.
        services.events.clear();
        EXPECT_EQ(Ads().VideoIsReady(), c.ready) << c.ads << c.firstCompleted << c.available;
        // Both calls give the same answer, but the single expected event carries this placement,
        // so VideoIsReady has to stay silent.
        EXPECT_EQ(Ads().CheckAndFireRewardedAdAvailability(AdType::ADD_MOVES), c.ready);
        EXPECT_EQ(services.events, c.events) << c.ads << c.firstCompleted << c.available;
    }
}

TEST_F(AdControllerTest, TheSaveKeepsConsentTimersAndCreditsAndABrokenElementGivesNewRecords) {
    UseAdsDefs(kAds);
    // The saved moves period is 60000 while the definitions say 120000, so the save expected below
    // shows that the definitions win. The flag, the credits and the start times must come back
    // unchanged.
    StartWith(true, R"(<ads consent_sent="True" offerwall_rewarded_credits="30">)"
                    R"(<common_ads_timer alredy_started="True" start_time="1803902300" delta_time="300000"/>)"
                    R"(<moves_ads_timer alredy_started="False" start_time="1803902000" delta_time="60000"/></ads>)");
    // Consent is already marked as sent in this save, so the call must report nothing.
    Ads().FirePolicySignedEvent();
    Quenzal::State::GameState::Instance()->Save();
    // The periods come from the definitions at every load.
    EXPECT_EQ(Saved("ads"), Text(R"(<ads consent_sent="True" offerwall_rewarded_credits="30">)"
                                 R"(<common_ads_timer alredy_started="True" start_time="1803902300" delta_time="300000"/>)"
                                 R"(<moves_ads_timer alredy_started="False" start_time="1803902000" delta_time="120000"/></ads>)"));
    EXPECT_TRUE(services.events.empty());
    // 12:00 on 2027-03-01 is 1803902400: the common cooldown has 200 s left.
    EXPECT_EQ(Ads().GetTimeDifference(AdType::DEFAULT).MsLong(), 200000);

    // None of these values can be read as its type, and the moves timer is absent. The state must
    // start all the same, with consent unsent, no credits, and both timers idle, dated now and
    // given the periods of the definitions.
    StartWith(true, R"(<ads consent_sent="perhaps" offerwall_rewarded_credits="many">)"
                    R"(<common_ads_timer alredy_started="yes" start_time="noon" delta_time="long"/></ads>)");
    Quenzal::State::GameState::Instance()->Save();
    EXPECT_EQ(Saved("ads"), Text(R"(<ads consent_sent="False" offerwall_rewarded_credits="0">)"
                                 R"(<common_ads_timer alredy_started="False" start_time=")" + NowText() +
                                 R"(" delta_time="300000"/><moves_ads_timer alredy_started="False" start_time=")" +
                                 NowText() + R"(" delta_time="120000"/></ads>)"));
    // An idle timer is ready even though its start time is now: the period counts only once a
    // reward has started it.
    EXPECT_TRUE(Ads().TimerIsReady(AdType::DEFAULT));
}

TEST_F(AdControllerTest, TheConsentEventGoesOutOncePerSave) {
    UseAdsDefs(kAds);
    StartWith(true);
    Ads().FirePolicySignedEvent();
    Ads().FirePolicySignedEvent();
    // Rebuilds on the same files without an explicit Save before it, so the flag must already
    // survive a restart for the third call to stay silent.
    Start();
    Ads().FirePolicySignedEvent();
    EXPECT_EQ(services.events, std::vector<std::string>{"policy_signed"});
    EXPECT_TRUE(Ads().GetState().ConsentSent);
}

// The credit total restarts with every run; only what exceeds the credits
// already paid is gold.
TEST_F(AdControllerTest, OfferwallCreditsBeyondThosePaidBecomeGoldOnce) {
    UseAdsDefs(kAds);
    StartWith(true, R"(<ads offerwall_rewarded_credits="30"/>)");
    // Starts at -1 so that the check for 0 proves that a refused call still writes its out
    // parameter.
    int gold = -1;
    services.totalCredits = 25;
    // 25 is below the 30 already paid, so there is no reward, and the paid total must not drop to
    // 25 either. The next step relies on that: 45 less 30 gives 15, where a dropped total would
    // give 20.
    EXPECT_FALSE(Ads().HasOfferwallReward());
    EXPECT_FALSE(Ads().TryApplyOfferwallReward(gold));
    EXPECT_EQ(gold, 0);
    services.totalCredits = 45;
    EXPECT_TRUE(Ads().HasOfferwallReward());
    EXPECT_TRUE(Ads().TryApplyOfferwallReward(gold));
    EXPECT_EQ(gold, 15);
    // The paid total is now 45, so the same service total leaves nothing to pay a second time.
    EXPECT_FALSE(Ads().TryApplyOfferwallReward(gold));
    // The new paid total is in the file without a Save call here; otherwise a restart could pay
    // the same credits again.
    EXPECT_NE(Saved("ads").find(R"(offerwall_rewarded_credits="45")"), std::string::npos) << Saved("ads");
}

}  // namespace
}  // namespace StoryTesting
