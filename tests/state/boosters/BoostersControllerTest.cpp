/*
 * Tests the booster inventory: loading the saved element, counts and unlimited periods, opening,
 * buying with gold, and the upgrade of old saves. Many tests write a save, start on it and compare
 * the element written back, as one line of text, with one built by the helpers below. That
 * comparison is exact, so attribute order and entry order matter. Unless a test registers its own
 * definitions, the start counts and prices expected here come from content/ and change with it.
 */
#include "state/boosters/BoostersController.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Quenzal::State::Common::TimeDelta;
using Testing::HeardEvents;
using Tovask::Events::Booster_CountChange;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Velmoran::State::Common::PriceInfo;

// Looks the controller up on each call, because every Start replaces it.
BoostersController& Boosters() { return *BoostersController::Instance(); }

// The clock every test starts at, as the save writes it.
constexpr const char* kStart = "1803902400";

// One saved booster with an idle timer started at kStart.
std::string Booster(const std::string& id, int count, bool opened) {
    // Serves both as input and as expected output, so its attributes must stay in the order the
    // save writes them. A booster touched for the first time at the start clock also gets this
    // idle timer.
    return "<booster id=\"" + id + "\" count=\"" + std::to_string(count) + "\" opened=\"" +
           (opened ? "True" : "False") + "\" unlimited=\"False\"><unlimited start_time=\"" + kStart +
           "\" delta_time=\"0\"/></booster>";
}
std::string BoostersElement(const std::string& children) {
    return "<boosters early_access=\"False\">" + children + "</boosters>";
}

using BoostersControllerTest = StoryStateTest;

TEST_F(BoostersControllerTest, TheSavedElementComesBackWholeUnknownIdsDroppedAndEveryBoosterIsAnnounced) {
    const std::string unknown = R"(<booster id="old_booster" count="7" opened="True" unlimited="False">
          <unlimited start_time="1803902400" delta_time="0"/></booster>)";
    // The bomb's hour began 400 s before the clock (1803902400 less 1803902000), so 3200 s are
    // left and it is still unlimited after the load.
    const std::string element = R"(<boosters early_access="True">
        <booster id="startup_bomb" count="1" opened="True" unlimited="True">
          <unlimited start_time="1803902000" delta_time="3600000"/></booster>
        <booster id="witch_hat" count="3" opened="True" unlimited="False">
          <unlimited start_time="1803902400" delta_time="0"/></booster></boosters>)";
    // Listens before the start, because the boosters are announced while they load.
    HeardEvents<Booster_CountChange> heard;
    std::string withUnknown = element;
    // Placed ahead of the known entries, to show that dropping one does not stop those after it.
    withUnknown.insert(withUnknown.find("<booster "), unknown);
    StartOn(3140000, withUnknown);
    EXPECT_EQ(ErrorsLogged("Entry <booster id=\"old_booster\"> dropped"), 1u);
    // Two records for three entries: the dropped one is not announced.
    ASSERT_EQ(heard.records.size(), 2u);
    EXPECT_EQ(heard.records[0].BoosterName, BoosterName::STARTUP_BOMB);
    EXPECT_TRUE(heard.records[0].IsUnlimited);
    EXPECT_EQ(heard.records[1].Count, 3);

    Quenzal::State::GameState::Instance()->Save();
    EXPECT_EQ(Saved("boosters"), Text(element));
    // During an unlimited period the count is reported as this constant, although the save holds
    // 1.
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::STARTUP_BOMB), BoostersController::UNLIMITED_COUNT);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::WITCH_HAT), 3);
}

TEST_F(BoostersControllerTest, AnEntryWithoutIdIsDroppedLoggedAndTheRestLoads) {
    StartOn(3140000, R"(<boosters early_access="True"><booster count="4" opened="True" unlimited="False"/>
        <booster id="witch_hat" count="2" opened="True" unlimited="False"/></boosters>)");
    EXPECT_EQ(ErrorsLogged("Entry <booster id=\"\"> dropped"), 1u);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::WITCH_HAT), 2);
    Quenzal::State::GameState::Instance()->Save();
    // Only the dropped entry had a count of 4, so its absence shows that the entry was not kept
    // under some other id.
    EXPECT_EQ(Saved("boosters").find("count=\"4\""), std::string::npos);
    EXPECT_NE(Saved("boosters").find("early_access=\"True\""), std::string::npos);
}

TEST_F(BoostersControllerTest, CountsNeverDropBelowZeroAndUndefinedBoostersStayOutOfEverything) {
    Start();
    HeardEvents<Booster_CountChange> heard;
    Boosters().AddBooster(BoosterName::WITCH_HAT, 3);
    // 3 less 5 is held at 0. Adding a negative number meets the same floor below, where 2 less 5
    // gives 0.
    Boosters().SubBooster(BoosterName::WITCH_HAT, 5);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::WITCH_HAT), 0);
    Boosters().AddBooster("magic_wand", 2);
    Boosters().AddBooster(BoosterName::MAGIC_WAND, -5);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::MAGIC_WAND), 0);
    // Each of the four calls announces once, even when the floor cuts the change short; index 2 is
    // the magic wand's gain of 2.
    ASSERT_EQ(heard.records.size(), 4u);
    EXPECT_EQ(heard.records[2].BoosterName, BoosterName::MAGIC_WAND);
    EXPECT_EQ(heard.records[2].Count, 2);

    // TIME_BACK has no definition: it is never counted, opened or saved.
    Boosters().AddBooster(BoosterName::TIME_BACK, 2);
    Boosters().AddBooster("no_such_booster", 2);
    Boosters().AddUnlimitedTime(BoosterName::TIME_BACK, TimeDelta::FromMin(5));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::TIME_BACK), 0);
    EXPECT_FALSE(Boosters().TryOpenBooster(BoosterName::TIME_BACK));
    EXPECT_EQ(heard.records.size(), 4u);
    // The two defined boosters stay as closed entries with a count of 0, since adding boosters
    // does not open them. Entries are written by id, so the wand precedes the hat although the hat
    // was added first.
    EXPECT_EQ(Saved("boosters"),
              Text(BoostersElement(Booster("magic_wand", 0, false) + Booster("witch_hat", 0, false))));
}

TEST_F(BoostersControllerTest, ACountSavedAtTheTopStaysThereThroughARewardAndASpend) {
    StartOn(3140000, BoostersElement(Booster("magic_wand", INT_MAX, true)));
    // INT_MAX plus 5 does not fit an int, so the count has to stay at the top instead of wrapping
    // to a negative number.
    Boosters().AddBooster(BoosterName::MAGIC_WAND, 5);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::MAGIC_WAND), INT_MAX);
    Boosters().SubBooster(BoosterName::MAGIC_WAND, 1);
    // The restart shows that the spend reached the save without an explicit Save.
    Start();
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::MAGIC_WAND), INT_MAX - 1);
}

TEST_F(BoostersControllerTest, AnUnlimitedPeriodKeepsTheCountLengthensAndEndsOnTheClock) {
    Start();
    const BoosterName bomb = BoosterName::STARTUP_BOMB;
    Boosters().AddBooster(bomb, 1);
    Boosters().AddUnlimitedTime(bomb, TimeDelta::FromMin(20));
    // Spending during an unlimited period takes nothing. The stored count is read from the state
    // below, because GetBoosterCount reports the unlimited constant for now.
    Boosters().SubBooster(bomb, 1);
    EXPECT_EQ(Boosters().GetBoosterCount(bomb), BoostersController::UNLIMITED_COUNT);
    EXPECT_EQ(Boosters().GetState().BoosterStates.at("startup_bomb").Count, 1);

    SetClock(DateTime(2027, 3, 1, 12, 10, 0));
    // SetClock only moves the clock; this frame of zero length runs the update that lets the state
    // see the new time.
    Tick(1, 0.0);
    Boosters().AddUnlimitedTime(bomb, TimeDelta::FromMin(30));
    // 10 of the first 20 minutes are used up; the 10 left and the 30 added make 40, so the period
    // now ends at 12:50:00.
    EXPECT_EQ(Boosters().GetUnlimitedMinutes(bomb), 40);
    SetClock(DateTime(2027, 3, 1, 12, 48, 59));  // 61 s left
    Tick(1, 0.0);
    // Minutes are rounded up: 61 s are reported as 2.
    EXPECT_EQ(Boosters().GetUnlimitedMinutes(bomb), 2);

    HeardEvents<Booster_CountChange> heard;
    // One second past the end. The update ends the period and announces it once, and the count of
    // 1 kept underneath shows again.
    SetClock(DateTime(2027, 3, 1, 12, 50, 1));
    Tick(1, 0.0);
    ASSERT_EQ(heard.records.size(), 1u);
    EXPECT_FALSE(heard.records[0].IsUnlimited);
    EXPECT_EQ(Boosters().GetBoosterCount(bomb), 1);
    EXPECT_EQ(Boosters().GetUnlimitedMinutes(bomb), 0);

    // After the end a new reward starts a fresh period from now.
    Boosters().AddUnlimitedTime(bomb, TimeDelta::FromMin(5));
    EXPECT_EQ(Boosters().GetUnlimitedMinutes(bomb), 5);
}

TEST_F(BoostersControllerTest, OpeningGivesTheStartCountOnceAndAListOpensEveryOneItCan) {
    Start();
    EXPECT_TRUE(Boosters().TryOpenBooster(BoosterName::STARTUP_BOMB));
    // The second attempt is refused and must not add the start count of 3 again.
    EXPECT_FALSE(Boosters().TryOpenBooster(BoosterName::STARTUP_BOMB));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::STARTUP_BOMB), 3);

    // False here means that not every booster in the list could be opened, not that nothing
    // happened: the bomb was open already, while the rocket and the lamp are opened with their
    // start counts.
    EXPECT_FALSE(Boosters().TryOpenBoosters(
        {BoosterName::STARTUP_BOMB, BoosterName::STARTUP_ROCKET, BoosterName::STARTUP_LAMP}));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::STARTUP_BOMB), 3);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::STARTUP_ROCKET), 3);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::STARTUP_LAMP), 2);
    // An empty list has nothing that could fail, so it succeeds.
    EXPECT_TRUE(Boosters().TryOpenBoosters({}));
    EXPECT_EQ(Boosters().GetOpenedBoostersByType(Velmoran::State::BoosterType::BEFORE_LEVEL),
              (std::vector<BoosterName>{BoosterName::STARTUP_BOMB, BoosterName::STARTUP_ROCKET,
                                        BoosterName::STARTUP_LAMP}));
    EXPECT_FALSE(Boosters().HasOpenedBoosterOfType(Velmoran::State::BoosterType::IN_LEVEL));
}

TEST_F(BoostersControllerTest, ADefinitionWithoutAStartCountOpensEmptyAndOneWithStartTimeOpensUnlimited) {
    UseDefs(R"(<boosters><booster id="witch_hat"/>
        <booster id="startup_bomb" start_count="1"><start_unlimited_time time="600000"/></booster></boosters>
        <maps><map id="m"><zones><zone id="z"/></zones></map></maps>)");
    Start();
    EXPECT_TRUE(Boosters().TryOpenBooster(BoosterName::WITCH_HAT));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::WITCH_HAT), 0);
    EXPECT_TRUE(Boosters().TryOpenBooster(BoosterName::STARTUP_BOMB));
    EXPECT_TRUE(Boosters().IsUnlimitedBooster(BoosterName::STARTUP_BOMB));
    // 600000 ms are 10 minutes. The start count of 1 is given as well and waits beneath the
    // unlimited period.
    EXPECT_EQ(Boosters().GetUnlimitedMinutes(BoosterName::STARTUP_BOMB), 10);
    EXPECT_EQ(Boosters().GetState().BoosterStates.at("startup_bomb").Count, 1);
}

// Each flow as it was reported, with the gold or the boosters held then.
struct BuyRecorder : Velmoran::State::IAnalytics {
    void GoldFlow(int, std::string_view) override {}
    // Reads the balance inside the callback, so the text pins the moment of the report: the gold
    // held then shows whether the price was already taken.
    void BoosterGoldFlow(BoosterName, int gold) override {
        flows.push_back("gold " + std::to_string(gold) + " holding " +
                        std::to_string(Velmoran::State::BalanceController::Instance()->GetHardCurrency()));
    }
    void BoosterFlow(BoosterName name, int count, std::string_view source) override {
        flows.push_back("boosters " + std::to_string(count) + " " + std::string(source) + " holding " +
                        std::to_string(Velmoran::State::BoostersController::Instance()->GetBoosterCount(name)));
    }
    std::vector<std::string> flows;
};

// The flows go out first, quoting what the player held as the purchase was
// made; then the gold is taken and the boosters are added.
TEST_F(BoostersControllerTest, APurchaseReportsItsFlowsBeforeItTakesTheGold) {
    struct Case {
        const char* name;
        int gold;
        bool set;  // the witch hat set of 3 for 1000, else one witch hat for 400
        bool bought;
        std::vector<std::string> flows;
        int goldAfter, hatsAfter;
    };
    // A set at exactly its price leaves 0 gold, and one hat leaves 1000 less 400, so 600. At 999
    // the set is one gold short: no flow is reported, nothing changes, and a NotEnoughBalance
    // event goes out instead.
    const std::vector<Case> cases{
        {"a set for exactly its price", 1000, true, true,
         {"gold 1000 holding 1000", "boosters 3 booster_level_buy holding 0"}, 0, 3},
        {"one booster", 1000, false, true, {"gold 400 holding 1000", "boosters 1 booster_level_buy holding 0"}, 600, 1},
        {"a set short of gold", 999, true, false, {}, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuyRecorder analytics;
        Velmoran::State::Outlet<Velmoran::State::IAnalytics>::Set(&analytics);
        StartOn(3140000, "");  // a fresh save each time
        auto& balance = *Velmoran::State::BalanceController::Instance();
        // Replaces whatever balance the start gave with the amount of this row, which the texts in
        // `flows` quote.
        balance.UpdateBalance(PriceInfo::FromHardCurrency(c.gold));
        const auto* set = Velmoran::State::DefsController::Instance()->GetBoosterPackInfo("witch_hat_x3");
        ASSERT_NE(set, nullptr);
        HeardEvents<Tovask::Events::NotEnoughBalance> refused;

        EXPECT_EQ(c.set ? Boosters().TryBuyBoosterSet(*set) : Boosters().TryBuyOneBooster(BoosterName::WITCH_HAT),
                  c.bought);
        EXPECT_EQ(analytics.flows, c.flows);
        EXPECT_EQ(refused.records.size(), c.bought ? 0u : 1u);
        EXPECT_EQ(balance.GetHardCurrency(), c.goldAfter);
        EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::WITCH_HAT), c.hatsAfter);
        // The recorder dies with this turn of the loop, so the outlet is emptied first.
        Velmoran::State::Outlet<Velmoran::State::IAnalytics>::Set(nullptr);
    }
}

TEST_F(BoostersControllerTest, InLevelBoostersOpenOnceTheirTutorialLevelIsCompleted) {
    StartOn(3140000, Levels({{"level_004_01", "COMPLETED"}}));  // the witch hat's tutorial level
    // The hat opens during the load and gets its start count of 2. The wand belongs to another
    // tutorial level and stays closed.
    EXPECT_TRUE(Boosters().IsBoosterOpened(BoosterName::WITCH_HAT));
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::WITCH_HAT), 2);
    EXPECT_FALSE(Boosters().IsBoosterOpened(BoosterName::MAGIC_WAND));
}

// Old saves: every booster closed up to 3.2.5, the startup boosters opened
// again up to 3.3.1 once level 6 is completed.
TEST_F(BoostersControllerTest, OldSavesAreClosedAndGetTheStartupBoostersBackAfterLevelSix) {
    const std::string saved = BoostersElement(Booster("startup_bomb", 1, true) + Booster("witch_hat", 4, true));
    const std::string level6 = Levels({{"level_006_01", "COMPLETED"}});
    struct Case {
        int version;
        std::string levels, expected;
    };
    // The versions sit on the edges: 3020599 is the last number of 3.2.5, 3030199 the last of
    // 3.3.1, and 3030200 the first after it. Closing keeps the count, so in the first row the bomb
    // is closed with 1 and reopened with 1 plus 3, which is 4. In the third row the bomb was never
    // closed and keeps 1, while the missing lamp and rocket are added. In the last row neither
    // upgrade applies and only the wand is new.
    const std::vector<Case> cases{
        // Closed, then the three opened with their start counts; the magic
        // wand opens for its tutorial level, level 6, after the load.
        {3020599, level6,
         Booster("magic_wand", 2, true) + Booster("startup_bomb", 4, true) + Booster("startup_lamp", 2, true) +
             Booster("startup_rocket", 3, true) + Booster("witch_hat", 4, false)},
        {3020599, "", Booster("startup_bomb", 1, false) + Booster("witch_hat", 4, false)},
        // Open already: opening again changes nothing.
        {3030199, level6,
         Booster("magic_wand", 2, true) + Booster("startup_bomb", 1, true) + Booster("startup_lamp", 2, true) +
             Booster("startup_rocket", 3, true) + Booster("witch_hat", 4, true)},
        {3030200, level6,
         Booster("magic_wand", 2, true) + Booster("startup_bomb", 1, true) + Booster("witch_hat", 4, true)},
    };
    for (const Case& c : cases) {
        StartOn(c.version, c.levels + saved);
        Quenzal::State::GameState::Instance()->Save();
        // Two rows share a version, so the message also prints whether the row had no completed
        // level.
        EXPECT_EQ(Saved("boosters"), Text(BoostersElement(c.expected))) << c.version << " " << c.levels.empty();
    }
}

TEST_F(BoostersControllerTest, TheSuperRocketBecomesLampsWithOrWithoutALampAlready) {
    const std::string rocket = R"(<booster id="startup_super_rocket" count="2" opened="True" unlimited="False">
        <unlimited start_time="1803902400" delta_time="0"/></booster>)";
    // The 2 rockets join the 1 lamp to make 3. The lamp was closed and takes over the rocket's
    // open state, and the rocket's entry is gone.
    StartOn(3140000, BoostersElement(rocket + Booster("startup_lamp", 1, false)));
    EXPECT_EQ(Saved("boosters"), Text(BoostersElement(Booster("startup_lamp", 3, true))));

    // With no lamp in the save, an entry is created for it with the rocket's count and open state.
    StartOn(3140000, BoostersElement(rocket));
    EXPECT_EQ(Saved("boosters"), Text(BoostersElement(Booster("startup_lamp", 2, true))));
}

}  // namespace
}  // namespace StoryTesting
