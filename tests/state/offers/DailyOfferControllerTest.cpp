/*
 * Runs the daily offer in a game started from a written save: the product is bought through the
 * local store, and the outcome is read from the gold, the controller's state and the saved
 * element. StartWith comes first in each case, and Daily() fetches the instance anew on each call,
 * so no reference is kept across a restart.
 */
#include "state/dailyoffer/DailyOfferController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/offers/OffersTest.h"

namespace StoryTesting {
namespace {

using Velmoran::State::DailyOfferController;

DailyOfferController& Daily() { return *DailyOfferController::Instance(); }

class DailyOfferControllerTest : public OffersTest {};

// Each purchase grants the product's pack (5) and the day's pack; the packs rotate.
TEST_F(DailyOfferControllerTest, PurchasesGrantThePacksInTurnOncePerDay) {
    StartWith("COMPLETED", "ACTIVE", 0);
    std::vector<int> granted;
    for (int day = 0; day < 4; ++day) {
        ASSERT_TRUE(Daily().OfferIsReady()) << day;
        const int before = Gold();
        Buy(DailyOfferController::GetPurchaseId());
        granted.push_back(Gold() - before);
        EXPECT_FALSE(Daily().OfferIsReady()) << "bought today";
        // Clears the bought mark to play the next day. The purchase has already moved the index
        // on, so the four rounds use packs 0, 1, 2 and then 0 again.
        Daily().ResetOfferBoughtState();
    }
    EXPECT_EQ(granted, (std::vector<int>{105, 205, 305, 105}));
}

TEST_F(DailyOfferControllerTest, AnIndexPastTheListOrBrokenReadsAsTheFirstPack) {
    struct Row {
        const char* element;
        bool logged;
    };
    // The 7 parses but lies past the three packs, so it becomes 0 without an error; "two" does not
    // parse and is logged.
    for (const Row& row : {Row{R"(<daily_offers cur_offer_index="7" already_bought_on_Day="True"/>)", false},
                           Row{R"(<daily_offers cur_offer_index="two" already_bought_on_Day="yes"/>)", true}}) {
        StartWith("COMPLETED", "ACTIVE", 0, row.element);
        EXPECT_EQ(Daily().GetCurOfferReward().Rewards.at(0).Count, 100) << row.element;
        EXPECT_EQ(Daily().GetState().CurOfferIndex, 0) << row.element;
        EXPECT_EQ(ErrorsLogged("cur_offer_index") > 0, row.logged) << row.element;
    }
}

TEST_F(DailyOfferControllerTest, TheSaveRoundTrips) {
    StartWith("COMPLETED", "ACTIVE", 0);
    Buy(DailyOfferController::GetPurchaseId());
    const std::string saved = Saved("daily_offers");
    EXPECT_EQ(saved, R"(<daily_offers cur_offer_index="1" already_bought_on_Day="True"/>)");
    Restart();
    EXPECT_EQ(Saved("daily_offers"), saved);
}

}  // namespace
}  // namespace StoryTesting
