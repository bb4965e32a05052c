/*
 * Checks which events the static analytics facade sends, with which parameters, in which order and
 * to which providers. A test calls the facade, or the outlet object that the game state reports
 * through, and the recording providers write what they hear into one shared log. Gold, level,
 * lives and session figures are taken from the live game state at the time of the call, so the
 * expected texts depend on the state that the fixture prepares. The later tests cover providers
 * that fail, arguments that raise and names that are unknown.
 */
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "platform/Application.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/level/LevelAttemptStats.h"
#include "state/progress/ProgressController.h"
#include "tests/services/analytics/RecordingProviders.h"
#include "tests/support/EngineTest.h"

namespace ServicesTesting {
namespace {

using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::BoosterName;
using Velmoran::State::FinishLevelResult;
using Velmoran::State::LevelAttemptStats;
using Velmoran::State::LevelResultInfo;
using Velmoran::Tools::AnalyticsManager;
using Source = Velmoran::Tools::INVENTORY_GOLD_FLOW_SOURCES;
using Kind = AnalyticsProviderKind;

// The whole game state on a fresh save (active level "level_001_01", the
// first of the definitions) with 1000 gold, and a recording provider in
// every slot.
class AnalyticsManagerTest : public Testing::EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

    AnalyticsManagerTest() {
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Statistics});
        Container::TryCreate();
        // Reports read this balance but don't change it: spending 900 is still reported with a
        // current value of 1000.
        Velmoran::State::BalanceController::Instance()->SetHardCurrency(1000);
    }
    ~AnalyticsManagerTest() override { Container::Destroy(); }

    // An attempt at the first level: 20 moves, 12 used, moves bought once,
    // a start-up bomb and two witch hats used.
    static LevelResultInfo Result(float goals, bool quit = false) {
        // The attempt number is 2 and the move limit 20; both come back in the expected events.
        auto stats = std::make_shared<LevelAttemptStats>("level_001_01", 2, 20);
        stats->UsedMoves = 12;
        // The five extra moves show up as one purchase and are not added to the moves left, which
        // stay at 20 - 12 = 8.
        stats->AddExtraMoves(5);
        stats->AddUsedBooster(BoosterName::STARTUP_BOMB, 1);
        stats->AddUsedBooster(BoosterName::WITCH_HAT, 2);
        // The goals are a fraction from 0 to 1, which the events turn into a stepped percentage.
        return LevelResultInfo{"level_001_01", quit, goals, stats};
    }

    // "event name=value ..." for each event Amplitude heard.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // Restricted to Amplitude because every event fans out to several providers, and the full
        // log would list it once for each.
        for (const Heard& heard : providers.Of(Kind::Amplitude)) {
            const std::string params = Velmoran::Tools::ParamsText(heard.params);
            // An event without parameters gets no trailing space, so "policy_signed" can be
            // compared as it is.
            events.push_back(heard.event + (params.empty() ? "" : " " + params));
        }
        return events;
    }

    RecordingProviders providers;
};

TEST_F(AnalyticsManagerTest, EachHappeningSendsItsEventsWithTheParametersInOrder) {
    struct Case {
        const char* happening;
        std::function<void()> report;
        std::vector<std::string> events;
    };
    // The outcomes differ in more than their name: a fail leaves out the moves left, a rage quit
    // adds its count and has no booster event, and only the win goes on to the stage and task
    // events. The reports are lambdas, so the game state is read when a case runs and not when the
    // table is built.
    const std::vector<Case> cases{
        {"level start", [] { AnalyticsManager::OnLevelStart(*Result(0).AttemptStats); },
         {"level_start level=level_001_01 attempt=2 gold_current=1000"}},
        // The first level closes a stage of ten and is followed by the task status.
        {"win", [] { AnalyticsManager::OnLevelFinished(FinishLevelResult::LEVEL_WIN, Result(1)); },
         {"level_win level=level_001_01 attempt=2 goal_percent=95 moves_left=8 moves_purchases=1 gold_current=1000",
          "level_boosters level=level_001_01 result=win winstreak_current=0 start_booster_bomb=1 "
          "start_booster_rocket=0 start_booster_lamp=0 level_booster_potion=0 level_booster_hat=2 level_booster_wand=0",
          "level_stage_finished level=level_001_01 session_count=1 total_days_in_game=0",
          "meta_task_status level=level_001_01 active_task_index=0 stars_count=0"}},
        {"fail", [] { AnalyticsManager::OnLevelFinished(FinishLevelResult::LEVEL_FAIL, Result(0.375f)); },
         {"level_fail level=level_001_01 attempt=2 goal_percent=40 moves_purchases=1 gold_current=1000",
          "level_boosters level=level_001_01 result=lose winstreak_current=0 start_booster_bomb=1 "
          "start_booster_rocket=0 start_booster_lamp=0 level_booster_potion=0 level_booster_hat=2 level_booster_wand=0"}},
        {"rage quit", [] { AnalyticsManager::OnLevelFinished(FinishLevelResult::LEVEL_RAGEQUIT, Result(0)); },
         {"level_ragequit level=level_001_01 attempt=2 goal_percent=5 moves_left=8 rage_quit_count=0 "
          "moves_purchases=1 gold_current=1000"}},
        {"quit", [] { AnalyticsManager::OnLevelFinished(FinishLevelResult::LEVEL_QUIT, Result(0.125f, true)); },
         {"level_quit level=level_001_01 attempt=2 goal_percent=10 moves_left=8 moves_purchases=1 gold_current=1000",
          "level_boosters level=level_001_01 result=exit winstreak_current=0 start_booster_bomb=1 "
          "start_booster_rocket=0 start_booster_lamp=0 level_booster_potion=0 level_booster_hat=2 level_booster_wand=0"}},
        {"gold", [] { AnalyticsManager::GoldFlow(900, Source::moves_buy); },
         {"gold_flow level=level_001_01 amount=900 source=moves_buy current_value=1000"}},
        {"boosters without a purchase", [] { AnalyticsManager::BoosterFlow(BoosterName::MAGIC_WAND, 3, Source::star_chest, ""); },
         {"boosters_flow level=level_001_01 amount=3 source=star_chest type=level_booster_wand current_value=0"}},
        {"boosters bought", [] { AnalyticsManager::BoosterFlow(BoosterName::STARTUP_LAMP, 2, Source::shop_buy, "pack_1"); },
         {"boosters_flow level=level_001_01 amount=2 source=shop_buy type=start_booster_lamp current_value=0 "
          "purchase_source=pack_1"}},
        {"booster bought for gold", [] { AnalyticsManager::BoosterGoldFlow(BoosterName::WITCH_POTION, 150); },
         {"gold_flow level=level_001_01 amount=150 source=level_booster_potion current_value=1000"}},
        // Lives and a time-back booster have no flow: only the gold is reported.
        {"reward pack", [] {
             // Four rewards become two events, in the order of the pack. The current values stay
             // at 1000 and 0, because reporting a reward does not grant it.
             Velmoran::State::RewardPackItemInfo pack;
             pack.Rewards = {{0, RewardType::LIVE, 1}, {1, RewardType::TIME_BACK, 1}, {2, RewardType::CURRENCY, 50},
                             {3, RewardType::WITCH_HAT, 1}};
             AnalyticsManager::RewardFlow(pack, Source::daily_quest);
         },
         {"gold_flow level=level_001_01 amount=50 source=daily_quest current_value=1000",
          "boosters_flow level=level_001_01 amount=1 source=daily_quest type=level_booster_hat current_value=0"}},
        {"first purchase", [] { AnalyticsManager::FireFirstBuy("gold_1"); }, {"first_buy source=gold_1 level=level_001_01"}},
        {"consent", [] { AnalyticsManager::FirePolicySigned(); }, {"policy_signed"}},
        {"video", [] {
             // Four separate calls in one case: each adds exactly one event, and the placement
             // name is passed on as the source.
             AnalyticsManager::FireRewardedAdStart("add_moves");
             AnalyticsManager::FireRewardedAdReward("add_moves");
             AnalyticsManager::FireRewardedAdSkip("add_moves");
             AnalyticsManager::FireRewardedAdEmpty("add_moves");
         },
         {"ad_start source=add_moves", "ad_reward source=add_moves", "ad_skip source=add_moves", "ad_empty source=add_moves"}},
        {"A/B variant", [] { AnalyticsManager::FireABTest("witch_cinema", 2); }, {"ab_test name=witch_cinema value=2"}},
        {"sign in and out", [] {
             AnalyticsManager::FireLoginFB();
             AnalyticsManager::FireLogoutFB();
         },
         {"fb_login result=login", "fb_logout result=logout"}},
        {"end of content", [] { AnalyticsManager::FireEndContent(); }, {"content_end level=level_001_01"}},
        {"episode", [] { AnalyticsManager::FireMetagameStageEnded("episode_1"); },
         {"metagame_stage_ended level=level_001_01 episode_index=episode_1 session_count=1 total_days_in_game=0"}},
    };
    for (const Case& c : cases) {
        // Cleared before each case so that the whole list is compared and an unexpected extra
        // event fails it too.
        providers.log->clear();
        c.report();
        EXPECT_EQ(Events(), c.events) << c.happening;
    }
}

TEST_F(AnalyticsManagerTest, QuittingReportsTheMinutesOfTheHourAndTheAmplitudeUserProperty) {
    // A session of 65 minutes is reported as 5, since only the minutes past the full hour are
    // sent.
    Frames(1, 65 * 60.0);
    // Switched off after the state is running, to show that the event and the user property take
    // different routes to the same provider.
    providers[Kind::Amplitude].ready = false;
    AnalyticsManager::OnAppQuit(AnalyticsManager::ApplicationQuitTypes::SETTINGS_QUIT,
                                AnalyticsManager::ApplicationSourceType::MAP);
    const std::string expected = "level=level_001_01 quit_type=settings_quit source_type=map lives_count=5 session_use_time=5";
    // Asserted before indexing, because reading the first entry of an empty list would be
    // undefined.
    ASSERT_EQ(providers.Of(Kind::Firebase).size(), 1u);
    EXPECT_EQ(Velmoran::Tools::ParamsText(providers.Of(Kind::Firebase)[0].params), expected);
    // The user property is appended even while Amplitude's logging is off.
    const auto amplitude = providers.Of(Kind::Amplitude);
    ASSERT_EQ(amplitude.size(), 1u);
    // The prefix marks a user property in the recorder's log. It is the only entry, so the
    // ordinary quit event was held back while the provider was not ready.
    EXPECT_EQ(amplitude[0].event, "user:application_quit");
    EXPECT_EQ(Velmoran::Tools::ParamsText(amplitude[0].params), expected);
}

TEST_F(AnalyticsManagerTest, OnceAllLevelsAreCompletedFirstBuyMarksTheLevelAndNoStageCloses) {
    // The switch is on just for completing the levels, and the reports below run with it off.
    Engine::Application::SetDevelopmentBuild(true);
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    Engine::Application::SetDevelopmentBuild(false);
    AnalyticsManager::FireFirstBuy("gold_1");
    AnalyticsManager::OnLevelFinished(FinishLevelResult::LEVEL_WIN, Result(1));
    const auto events = Events();
    // One event for the purchase and three for the win: the win, its boosters and the task status.
    // The stage event that an ordinary first-level win sends is missing.
    ASSERT_EQ(events.size(), 4u) << testing::PrintToString(events);
    // The level id gets a plus sign at its end, which sets purchases made after the last level
    // apart from those made on it.
    EXPECT_NE(events[0].find("level=" + Velmoran::State::ProgressController::Instance()->GetActiveLevelId() + "+"),
              std::string::npos)
        << events[0];
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // event begins with that name.
    EXPECT_EQ(events[3].rfind("meta_task_status", 0), 0u) << events[3];
}

TEST_F(AnalyticsManagerTest, GoalPercentStepsByFiveWithHalvesToEvenWithinFiveAndNinetyFive) {
    // The percentage is divided by five, rounded and multiplied back. 12.5 gives 2.5 steps, which
    // goes to the even 2 and so to 10; 37.5 gives 7.5 steps, which goes to 8 and so to 40. Both
    // fractions are exact in binary, so they really are halves. The ends are then limited: 1
    // percent rounds to 0 and is raised to 5, and 100 is lowered to 95.
    const std::vector<std::pair<float, int>> cases{{0.0f, 5},    {0.01f, 5},  {0.125f, 10}, {0.375f, 40},
                                                   {0.5f, 50},   {0.975f, 95}, {1.0f, 95},  {0.9f, 90}};
    for (const auto& [fraction, percent] : cases) EXPECT_EQ(AnalyticsManager::GoalPercent(fraction), percent) << fraction;
}

TEST_F(AnalyticsManagerTest, TheFanOutGoesInOrderAndFirebaseHearsText) {
    AnalyticsManager::GoldFlow(30, Source::moves_buy);
    // Taken from the shared log, since separate lists for each provider would lose the order
    // between them.
    std::vector<Kind> order;
    for (const Heard& heard : *providers.log) order.push_back(heard.provider);
    // DevToDev has a recorder as well but hears nothing: this fan-out leaves it out, and only the
    // tutorial reaches it.
    EXPECT_EQ(order, (std::vector<Kind>{Kind::Amplitude, Kind::Firebase, Kind::Engine, Kind::Facebook}));
    const AnalyticsParams typed = providers.Of(Kind::Amplitude)[0].params;
    const AnalyticsParams text = providers.Of(Kind::Firebase)[0].params;
    // Position 0 is the level, so 1 is the amount and 2 the source. Amplitude keeps the number and
    // the enum as they are, while Firebase gets both turned into text.
    EXPECT_EQ(typed[1].value, Velmoran::Tools::AnalyticsValue(30));
    EXPECT_EQ(typed[2].value, Velmoran::Tools::AnalyticsValue(Source::moves_buy));
    EXPECT_EQ(text[1].value, Velmoran::Tools::AnalyticsValue(std::string("30")));
    EXPECT_EQ(text[2].value, Velmoran::Tools::AnalyticsValue(std::string("moves_buy")));
}

// Not ready, missing, failing or throwing: each provider's trouble stays its own.
TEST_F(AnalyticsManagerTest, AProviderThatFailsOrIsMissingChangesNothingElse) {
    // Three kinds of trouble at once. Amplitude comes first in the order, so its exception would
    // silence all the others if it were not caught for each provider.
    providers[Kind::Amplitude].throws = true;
    providers[Kind::Firebase].ready = false;
    providers[Kind::Engine].failure = "TooManyRequests";
    AnalyticsManager::FireRewardedAdStart("default");
    std::vector<std::string> heard;
    for (const Heard& h : *providers.log) heard.push_back(h.event + " " + Velmoran::Tools::ParamsText(h.params));
    // Firebase is not up: the engine's failure is not reported to it either.
    EXPECT_EQ(heard, (std::vector<std::string>{"ad_start source=default", "ad_start source=default"}));
    // Facebook is last in the order, so hearing the event proves that the fan-out ran to its end.
    EXPECT_EQ(providers.Of(Kind::Facebook).size(), 1u);
    // The exception ends up as a single error in the log and does not reach the caller.
    EXPECT_EQ(ErrorsLogged("provider down"), 1u);

    providers[Kind::Firebase].ready = true;
    providers.log->clear();
    AnalyticsManager::FireRewardedAdStart("default");
    // With Firebase up, the engine's failure comes to it as a second event. The ad event is first
    // because Firebase is served before the engine.
    EXPECT_EQ(providers.Of(Kind::Firebase).size(), 2u);
    EXPECT_EQ(Velmoran::Tools::ParamsText(providers.Of(Kind::Firebase)[1].params),
              "engine_analytics_result=TooManyRequests");

    // Empties all the slots; a report then finds no provider, and it must neither raise nor record
    // anything.
    for (int kind = 0; kind < 5; ++kind) AnalyticsManager::SetProvider(static_cast<Kind>(kind), nullptr);
    providers.log->clear();
    EXPECT_NO_THROW(AnalyticsManager::OnLevelFinished(FinishLevelResult::LEVEL_WIN, Result(1)));
    EXPECT_NO_THROW(AnalyticsManager::SetTutorialStep(3));
    EXPECT_TRUE(providers.log->empty());
}

TEST_F(AnalyticsManagerTest, FacebookOnlyEventsAndTheTutorialFollowFacebooksReadiness) {
    // The flag adds "_repeated" to the level id, which keeps replays apart from first wins; with
    // false, as in the next call, the id stays bare. The steps are the 12 moves used.
    AnalyticsManager::OnLevelWon(*Result(1).AttemptStats, true);
    // The fraction 0.375 goes through the same five-step rounding as elsewhere and comes out as
    // 40%.
    AnalyticsManager::OnLevelLose(Result(0.375f), false);
    // The tutorial has its own order, Firebase, DevToDev, Facebook and engine, and Amplitude is
    // left out. A negative step is passed on unchanged.
    AnalyticsManager::SetTutorialStep(-2);
    std::vector<std::string> heard;
    for (const Heard& h : *providers.log)
        heard.push_back(std::string(Quenzal::Utils::EnumName(h.provider)) + " " + h.event + " " +
                        Velmoran::Tools::ParamsText(h.params));
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "Facebook Level Won levelId=level_001_01_repeated stepsCount=12 attempts=2",
                         "Facebook Level Lost levelId=level_001_01 close_to_win=40%",
                         "Firebase tutorial_progress step=-2", "DevToDev tutorial:2 step=-2",
                         "Facebook tutorial_progress step=-2", "Engine tutorial:2 step=-2"}));

    // Facebook's readiness also gates the engine's tutorial event: with it off, both vanish from
    // the list although the engine itself is still ready. The lost level, which only Facebook
    // hears, sends nothing at all.
    providers[Kind::Facebook].ready = false;
    providers.log->clear();
    AnalyticsManager::OnLevelLose(Result(0.375f), false);
    AnalyticsManager::SetTutorialStep(4);
    heard.clear();
    for (const Heard& h : *providers.log) heard.push_back(std::string(Quenzal::Utils::EnumName(h.provider)) + " " + h.event);
    EXPECT_EQ(heard, (std::vector<std::string>{"Firebase tutorial_progress", "DevToDev tutorial:1"}));
}

TEST_F(AnalyticsManagerTest, WrongArgumentsRaiseBeforeAnythingIsSent) {
    struct Case {
        std::function<void()> report;
        std::string message;
    };
    // The facade is strict where a reward pack is lenient: a time-back booster is skipped in a
    // pack but raises when its gold is reported directly. The last case casts a number outside the
    // handled results, to reach the branch for unknown ones.
    const std::vector<Case> cases{
        {[] { AnalyticsManager::RewardFlow(RewardType::CURRENCY, 5, Source::none); }, "source not specified"},
        {[] { AnalyticsManager::BoosterGoldFlow(BoosterName::TIME_BACK, 5); }, "unknown booster type: TIME_BACK"},
        {[] { AnalyticsManager::BoosterFlow(BoosterName::STARTUP_SUPER_ROCKET, 1, Source::win); },
         "unknown booster type: STARTUP_SUPER_ROCKET"},
        {[] { AnalyticsManager::OnLevelFinished(static_cast<FinishLevelResult>(7), Result(0)); },
         "event for result: 7 not handled"},
    };
    for (const Case& c : cases) {
        try {
            c.report();
            // Reached only when nothing was raised. It records a failure without throwing, so the
            // handler below does not swallow it and the loop goes on.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Checked once after all the cases, so none of them may have sent even a first event before
    // raising.
    EXPECT_TRUE(providers.log->empty());
}

// The offers and the store report through the game state's outlets: the
// sale offers by their id, the rewards of an offer's element with its
// source and purchase, the first purchase with the level.
TEST_F(AnalyticsManagerTest, TheOffersAndPurchasesOutletsSendTheirEvents) {
    struct Case {
        const char* happening;
        std::function<void(Velmoran::Tools::GameAnalytics&)> report;
        std::vector<std::string> events;
    };
    // Here sources arrive as text. An unknown one sends nothing and is logged, unlike the facade,
    // which raises on a source that is not specified. A reward without a flow, such as a life,
    // sends nothing either.
    const std::vector<Case> cases{
        {"sale offer", [](auto& outlets) {
             outlets.OfferStart("special_offer_01");
             outlets.OfferBuy("special_offer_01");
             outlets.OfferEnd("special_offer_01");
         },
         {"offer_start source=special_offer_01", "offer_buy source=special_offer_01", "offer_end source=special_offer_01"}},
        {"free card", [](auto& outlets) { outlets.RewardFlow(RewardType::CURRENCY, 50, "tripple_offer_reward_free_0", ""); },
         {"gold_flow level=level_001_01 amount=50 source=tripple_offer_reward_free_0 current_value=1000"}},
        {"paid card", [](auto& outlets) {
             // The last argument becomes the purchase source at the end of the event; with an
             // empty text, as for the free card, that parameter is left out.
             outlets.RewardFlow(RewardType::WITCH_HAT, 2, "tripple_offer_reward_paid_1", "tripple_paid_1");
         },
         {"boosters_flow level=level_001_01 amount=2 source=tripple_offer_reward_paid_1 type=level_booster_hat "
          "current_value=0 purchase_source=tripple_paid_1"}},
        {"lives have no flow", [](auto& outlets) { outlets.RewardFlow(RewardType::LIVE, 1, "daily_offer", ""); }, {}},
        {"unknown source", [](auto& outlets) { outlets.RewardFlow(RewardType::CURRENCY, 5, "jackpot", ""); }, {}},
        {"first purchase", [](auto& outlets) { outlets.FirstBuy("offer_01"); }, {"first_buy source=offer_01 level=level_001_01"}},
    };
    Velmoran::Tools::GameAnalytics outlets;
    for (const Case& c : cases) {
        providers.log->clear();
        c.report(outlets);
        EXPECT_EQ(Events(), c.events) << c.happening;
    }
    // Counted over all the cases, so the known sources must not have logged this error either.
    EXPECT_EQ(ErrorsLogged("Unknown analytics value 'jackpot'"), 1u);
}

// The game state names sources and quits by text.
TEST_F(AnalyticsManagerTest, TheGameStatesOutletsReachTheFacadeAndUnknownTextsSendNothing) {
    Velmoran::Tools::GameAnalytics outlets;
    outlets.GoldFlow(15, "win_bonus");
    // The texts come in upper case and are matched to the known values; the event reports them in
    // lower case.
    outlets.OnAppQuit("RAGEQUIT", "LEVEL");
    outlets.GoldFlow(15, "jackpot");
    // The quit type is known but the place is not, and one unknown text is enough to drop the
    // whole report.
    outlets.OnAppQuit("SETTINGS_QUIT", "SHOP");
    // A win's gold names the won level, not the active one it unlocked.
    outlets.WinGoldFlow(30, "level_000_09");
    const auto events = Events();
    // The quit also lands in Amplitude's user property.
    ASSERT_EQ(events.size(), 4u) << testing::PrintToString(events);
    EXPECT_EQ(events[0], "gold_flow level=level_001_01 amount=15 source=win_bonus current_value=1000");
    // Only the beginning is compared, since the lives and the session time follow it.
    EXPECT_EQ(events[1].rfind("application_quit level=level_001_01 quit_type=ragequit source_type=level", 0), 0u)
        << events[1];
    // Index 2 is the quit's user property, so the won level's gold comes at 3. It carries the
    // given level id, and its source is set to win without the caller naming one.
    EXPECT_EQ(events[3], "gold_flow level=level_000_09 amount=30 source=win current_value=1000");
    EXPECT_EQ(ErrorsLogged("Unknown analytics value 'jackpot'"), 1u);
    EXPECT_EQ(ErrorsLogged("Unknown analytics value 'SHOP'"), 1u);
}

}  // namespace
}  // namespace ServicesTesting
