#include "state/trippleoffer/TrippleOfferController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "tests/state/offers/OffersTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Velmoran::State::TrippleOfferController;

TrippleOfferController& Tripple() { return *TrippleOfferController::Instance(); }

class TrippleOfferControllerTest : public OffersTest {
protected:
    // One map start's step; true when it opened the window.
    bool MapStart() {
        const int before = offerWindows.tripples;
        RunStep(Tripple().TryForceShow());
        return offerWindows.tripples > before;
    }
    // The window closes as the player closes it.
    void CloseWindow() {
        offerWindows.trippleOpen = false;
        Tripple().OnWindowHidden();
        Frames(1);
    }
    const DateTime start{2027, 3, 1, 12, 0, 0};
};

// The show rule wants a running period or a player out of lives; a fresh
// state with the show condition alone does not activate. The force
// condition activates once, for ever.
TEST_F(TrippleOfferControllerTest, AMapStartActivatesTheOfferByItsRule) {
    struct Row {
        const char *a, *b;
        int lives;
        bool shown, extraUsed;
    };
    for (const Row& row : {Row{"COMPLETED", "ACTIVE", 5, false, false}, Row{"COMPLETED", "ACTIVE", 0, true, false},
                           Row{"ACTIVE", "COMPLETED", 5, true, true}, Row{"ACTIVE", "ACTIVE", 0, false, false}}) {
        StartWith(row.a, row.b, 100, "", row.lives);
        const std::string label = std::string(row.a) + " " + row.b + " lives " + std::to_string(row.lives);
        EXPECT_EQ(MapStart(), row.shown) << label;
        EXPECT_EQ(Tripple().ActiveTimerIsReady(), row.shown) << label;
        EXPECT_EQ(Tripple().GetState().AlreadyForceShown, row.extraUsed) << label;
    }
}

// A close arms the next cycle one interval on (48 h), also across a
// restart; the period itself runs 6 h.
TEST_F(TrippleOfferControllerTest, AfterACloseTheOfferIsDueAgainOneIntervalLater) {
    SetClock(start);
    StartWith("COMPLETED", "ACTIVE", 100, "", 0);
    ASSERT_TRUE(MapStart());
    CloseWindow();
    EXPECT_TRUE(Tripple().GetState().IsShown);
    EXPECT_FALSE(MapStart()) << "shown in this cycle";
    struct Row {
        double hours;
        bool due, running;
    };
    for (const Row& row : {Row{1, false, true}, Row{5.9, false, true}, Row{47.9, false, false}, Row{48, true, false}}) {
        SetClock(start.AddHours(row.hours));
        Restart();
        std::string left;
        EXPECT_EQ(Tripple().TryGetTimeDifferenceString(left), row.running) << row.hours << " h";
        EXPECT_EQ(Tripple().TryResetOffer(), row.due) << row.hours << " h";
        EXPECT_EQ(Tripple().GetState().IsShown, !row.due) << row.hours << " h";
    }
}

// Mended: the extra showing was used up even when the activation failed,
// so a player meeting the force condition while the cycle rested never saw it.
TEST_F(TrippleOfferControllerTest, TheExtraShowingIsUsedOnlyByAnActivationThatPasses) {
    SetClock(start);
    const std::string armed = R"(<tripple_offer_controller is_shown="True"><force_show_time start_time=")" +
                              NowTextAt(start.AddHours(48)) + R"(" delta_time="172800000"/></tripple_offer_controller>)";
    StartWith("ACTIVE", "COMPLETED", 100, armed);
    EXPECT_TRUE(Tripple().IsReadyToExtraForceShow());
    EXPECT_FALSE(Tripple().TryActivateOffer());
    EXPECT_FALSE(Tripple().GetState().AlreadyForceShown);
    SetClock(start.AddHours(48));
    EXPECT_TRUE(MapStart());
    EXPECT_TRUE(Tripple().GetState().AlreadyForceShown);
}

// Mended: with no lives and no period the button stood for one frame and
// the timer check hid it; it now waits for the period the next map start begins.
TEST_F(TrippleOfferControllerTest, TheButtonStandsOnlyWhileAPeriodRuns) {
    StartWith("COMPLETED", "ACTIVE", 100, "", 0);
    EXPECT_TRUE(Tripple().IsReadyToForceShowWindow());
    EXPECT_FALSE(Tripple().ButtonIsReady());
    ASSERT_TRUE(MapStart());
    EXPECT_TRUE(Tripple().ButtonIsReady());
}

TEST_F(TrippleOfferControllerTest, ElementsFillTheBarAndTheMainRewardStartsItOver) {
    StartWith("COMPLETED", "ACTIVE", 100, "", 0);
    ASSERT_TRUE(MapStart());
    Testing::HeardEvents<Tovask::Events::TrippleOfferIsBought> bought;
    Tripple().BuyElement(TrippleOfferController::GetOfferElementById("free_0"));
    Buy("tripple_paid_0");
    EXPECT_FALSE(Tripple().RewardIsready());
    Buy("tripple_paid_1");
    std::vector<std::pair<float, float>> steps;
    for (const auto& e : bought.records) steps.emplace_back(e.OldProgressValue, e.NewProgressValue);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0].first, 0);
    EXPECT_FLOAT_EQ(steps[0].second, 1.0f / 3);
    EXPECT_FLOAT_EQ(steps[2].first, 2.0f / 3);
    EXPECT_FLOAT_EQ(steps[2].second, 1);
    EXPECT_TRUE(Tripple().RewardIsready());
    EXPECT_EQ(Gold(), 100 + 50 + 600 + 1500);

    Tripple().ResetOfferAfterReward();
    EXPECT_FLOAT_EQ(Tripple().GetProgressBarValue(), 0);
    EXPECT_FALSE(Tripple().ActiveTimerIsReady()) << "the period ends";
    EXPECT_FLOAT_EQ(bought.records.back().OldProgressValue, 1);
}

TEST_F(TrippleOfferControllerTest, MarksOfOneCycleAreClearedByTheNextEvenWithoutTheMainReward) {
    SetClock(start);
    StartWith("COMPLETED", "ACTIVE", 100, "", 0);
    ASSERT_TRUE(MapStart());
    Tripple().BuyElement(TrippleOfferController::GetOfferElementById("free_0"));
    CloseWindow();
    SetClock(start.AddHours(48).AddSeconds(1));
    EXPECT_TRUE(Tripple().TryResetOffer());
    EXPECT_FALSE(Tripple().ElementIsBought("free_0"));
}

TEST_F(TrippleOfferControllerTest, TheSaveRoundTripsAndABrokenMarkIsLoggedAndDropped) {
    StartWith("COMPLETED", "ACTIVE", 100, "", 0);
    ASSERT_TRUE(MapStart());
    Tripple().BuyElement(TrippleOfferController::GetOfferElementById("free_0"));
    const std::string saved = Saved("tripple_offer_controller");
    Restart();
    EXPECT_EQ(Saved("tripple_offer_controller"), saved);
    EXPECT_TRUE(Tripple().ElementIsBought("free_0"));

    StartWith("COMPLETED", "ACTIVE", 100, R"(<tripple_offer_controller is_shown="often">
        <elements_is_bought value="True"/><elements_is_bought id="paid_0" value="True"/></tripple_offer_controller>)");
    EXPECT_GE(ErrorsLogged("is_shown"), 1u);
    EXPECT_GE(ErrorsLogged("elements_is_bought"), 1u);
    EXPECT_FALSE(Tripple().GetState().IsShown);
    EXPECT_TRUE(Tripple().ElementIsBought("paid_0"));
    EXPECT_FLOAT_EQ(Tripple().GetProgressBarValue(), 1.0f / 3);
}

}  // namespace
}  // namespace StoryTesting
