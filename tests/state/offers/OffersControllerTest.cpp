#include "state/offers/OffersController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "tests/state/offers/OffersTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Velmoran::State::OfferInfo;
using Velmoran::State::OffersController;

OffersController& Offers() { return *OffersController::Instance(); }

std::string CurrentOffer() {
    OfferInfo offer;
    return Offers().TryGetCurOfferInfo(offer) ? offer.Id : "none";
}

class OffersControllerTest : public OffersTest {};

// The first offer needs a shortage, or gold below its threshold and (as it
// registers lost levels) a lost level.
TEST_F(OffersControllerTest, TheFirstOfferStartsByItsRule) {
    struct Row {
        int gold;
        bool shortage, lost;
        const char* started;
    };
    for (const Row& row : {Row{100, false, false, "none"}, Row{100, false, true, "special_offer_01"},
                           Row{200, false, true, "none"}, Row{200, true, false, "special_offer_01"}}) {
        StartWith("COMPLETED", "ACTIVE", row.gold);
        if (row.lost) Offers().RegisterLoseOnLevel();
        if (row.shortage) Quenzal::Events::EventManager::Fire(Tovask::Events::NotEnoughBalance{});
        const std::string label = std::to_string(row.gold) + (row.shortage ? " short" : "") + (row.lost ? " lost" : "");
        EXPECT_EQ(CurrentOffer(), row.started) << label;
        EXPECT_EQ(Offers().OfferButtonIsReady(), std::string(row.started) != "none") << label;
    }
}

// Active 24 h, resting 48 h after: with gold enough and no shortage the
// chain moves on at the first ask 72 h after the start, on the branch the
// purchase chose. The unbought branch's offer has no accessibility rule:
// it starts and runs out, never ready.
TEST_F(OffersControllerTest, AnOfferRunsItsHoursAndTheChainMovesOnAfterItsInterval) {
    struct Row {
        double hours;
        bool bought;
        const char* current;
        bool ready;
    };
    const DateTime start(2027, 3, 1, 12, 0, 0);
    for (const Row& row : {Row{23.9, false, "special_offer_01", true}, Row{24, false, "special_offer_01", false},
                           Row{71.9, false, "special_offer_01", false}, Row{72, false, "special_offer_03", false},
                           Row{72, true, "special_offer_02", true}}) {
        SetClock(start);
        StartWith("COMPLETED", "ACTIVE", 100);
        Offers().RegisterLoseOnLevel();
        ASSERT_EQ(CurrentOffer(), "special_offer_01");
        Velmoran::State::BalanceController::Instance()->UpdateBalance(
            Velmoran::State::Common::PriceInfo::FromHardCurrency(1000));
        if (row.bought) Buy("offer_01");
        SetClock(start.AddHours(row.hours));
        const std::string label = std::to_string(row.hours) + (row.bought ? " bought" : "");
        EXPECT_EQ(CurrentOffer(), row.current) << label;
        EXPECT_EQ(Offers().OfferButtonIsReady(), row.ready) << label;
    }
}

TEST_F(OffersControllerTest, BuyingMarksTheOfferBoughtAndHidesTheButtonAtOnce) {
    StartWith("COMPLETED", "ACTIVE", 100);
    Offers().RegisterLoseOnLevel();
    ASSERT_TRUE(Offers().OfferButtonIsReady());
    Testing::HeardEvents<Tovask::Events::OfferChange> changes;
    Buy("offer_01");
    EXPECT_TRUE(Offers().GetState().IsBought);
    EXPECT_EQ(changes.records.size(), 1u);
    EXPECT_FALSE(Offers().OfferButtonIsReady());
    EXPECT_EQ(Gold(), 2100) << "the product's own pack";
    std::string left;
    EXPECT_TRUE(Offers().TryGetTimeDifference(left)) << "the offer stays current";
}

// Each offer reports its start once, however often the button asks, its
// purchase, and its end as the chain moves on to the next.
TEST_F(OffersControllerTest, TheChainReportsEachOffersStartPurchaseAndEnd) {
    const DateTime start(2027, 3, 1, 12, 0, 0);
    SetClock(start);
    StartWith("COMPLETED", "ACTIVE", 100);
    Offers().OfferButtonIsReady();
    EXPECT_TRUE(analytics.events.empty()) << "no shortage, no lost level";
    Offers().RegisterLoseOnLevel();
    Offers().OfferButtonIsReady();
    Offers().OfferButtonIsReady();
    Buy("offer_01");
    SetClock(start.AddHours(71));
    Offers().OfferButtonIsReady();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"start special_offer_01", "buy special_offer_01"}));
    SetClock(start.AddHours(72));
    Offers().OfferButtonIsReady();
    Offers().OfferButtonIsReady();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"start special_offer_01", "buy special_offer_01",
                                                            "end special_offer_01", "start special_offer_02"}));
}

// The map's step opens a ready offer once; its close marks it shown and
// clears the marks, and later steps leave it while it stays current.
TEST_F(OffersControllerTest, TheMapStepShowsAReadyOfferOnceWhileItIsCurrent) {
    StartWith("COMPLETED", "ACTIVE", 100);
    Offers().RegisterLoseOnLevel();
    RunStep(Offers().TryForceShowOffer());
    ASSERT_EQ(offerWindows.sales, (std::vector<std::string>{"special_offer_01"}));
    EXPECT_TRUE(StepRunning()) << "waits for the close";
    offerWindows.CloseSale();
    Frames(1);
    EXPECT_FALSE(StepRunning());
    EXPECT_TRUE(Offers().GetState().IsShowed);
    EXPECT_FALSE(Offers().GetState().LoseOnLevel);

    Offers().RegisterLoseOnLevel();
    Restart();
    RunStep(Offers().TryForceShowOffer());
    EXPECT_EQ(offerWindows.sales.size(), 1u);
    EXPECT_FALSE(StepRunning());
    EXPECT_TRUE(Offers().GetState().LoseOnLevel) << "a shown offer leaves the marks";
}

TEST_F(OffersControllerTest, WithoutAReadyOfferTheMapStepClearsTheMarks) {
    StartWith("ACTIVE", "ACTIVE", 100);  // the accessibility rule does not hold
    Offers().RegisterLoseOnLevel();
    Quenzal::Events::EventManager::Fire(Tovask::Events::NotEnoughBalance{});
    RunStep(Offers().TryForceShowOffer());
    EXPECT_TRUE(offerWindows.sales.empty());
    EXPECT_FALSE(Offers().GetState().LoseOnLevel);
    EXPECT_FALSE(Offers().GetState().NotEnoughMoneyToBuy);
    EXPECT_EQ(Offers().GetState().CurId, "special_offer_01") << "started, though never ready";
}

// With another window open the step leaves everything as it was, whether or
// not an offer is ready.
TEST_F(OffersControllerTest, TheMapStepWaitsItsTurnWhileAWindowIsOpen) {
    struct Case {
        const char* stateOfA;  // "COMPLETED" makes the first offer ready
        bool windowOpen;
        std::vector<std::string> sales;
        bool marksKept;
    };
    const std::vector<Case> cases{
        {"COMPLETED", true, {}, true},
        {"ACTIVE", true, {}, true},
        {"COMPLETED", false, {"special_offer_01"}, true},
        {"ACTIVE", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stateOfA) + (c.windowOpen ? " with a window open" : " alone"));
        offerWindows.sales.clear();
        offerWindows.saleOpen = false;
        StartWith(c.stateOfA, "ACTIVE", 100);
        Offers().RegisterLoseOnLevel();
        offerWindows.busy = c.windowOpen;
        RunStep(Offers().TryForceShowOffer());
        EXPECT_EQ(offerWindows.sales, c.sales);
        EXPECT_EQ(Offers().GetState().LoseOnLevel, c.marksKept);
        EXPECT_FALSE(Offers().GetState().IsShowed);
        offerWindows.busy = false;
    }
}

TEST_F(OffersControllerTest, TheSaveRoundTripsAndABrokenValueIsLoggedAndDefaulted) {
    StartWith("COMPLETED", "ACTIVE", 100);
    Offers().RegisterLoseOnLevel();
    ASSERT_EQ(CurrentOffer(), "special_offer_01");
    Offers().SetOpenedByUser();
    const std::string saved = Saved("offers");
    Restart();
    EXPECT_EQ(Saved("offers"), saved);
    EXPECT_TRUE(Offers().WasOpenedByUser());
    EXPECT_EQ(CurrentOffer(), "special_offer_01");

    StartWith("COMPLETED", "ACTIVE", 100, R"(<offers id="special_offer_01" bought="maybe" active_timer="soon"/>)");
    EXPECT_GE(ErrorsLogged("bought"), 1u);
    EXPECT_GE(ErrorsLogged("active_timer"), 1u);
    EXPECT_FALSE(Offers().GetState().IsBought);
    EXPECT_FALSE(Offers().OfferButtonIsReady()) << "no active time: run out";
}

}  // namespace
}  // namespace StoryTesting
