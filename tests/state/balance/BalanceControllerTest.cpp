/*
 * Tests the player's two currencies: the start balance granted once, the floor at zero, the check
 * of a price, and the events and saves that go with a change. HeardEvents collects the records
 * sent while it is in scope, so where it is declared decides what a test counts. PriceInfo takes
 * the soft currency first and the hard currency second.
 */
#include "state/balance/BalanceController.h"

#include <gtest/gtest.h>

#include "events/records/EconomyEvents.h"
#include "tests/state/MetaStateTest.h"
#include "tests/state/SaveFiles.h"
#include "tests/support/HeardEvents.h"

namespace MetaTesting {
namespace {

using Testing::HeardEvents;
using StateTesting::ReadXml;
using Tovask::Events::Balance_Change;
using Tovask::Events::NotEnoughBalance;

using BalanceControllerTest = MetaStateTest;

TEST_F(BalanceControllerTest, TheStartBalanceIsGrantedOnceAndItsFlagSaved) {
    {
        // The listener has to exist before Start, because the grant is announced during it.
        HeardEvents<Balance_Change> heard;
        Start();
        ASSERT_EQ(heard.records.size(), 1u);  // no element to load: only the grant announces
        EXPECT_EQ(heard.records[0].Balance, PriceInfo(0, 1000));
    }
    const pugi::xml_document save = ReadXml("save.xml");
    pugi::xml_node saved = save.child("root").child("balance");
    EXPECT_STREQ(saved.attribute("start_balance_applied").value(), "True");
    EXPECT_EQ(saved.attribute("hardCurrency").as_int(), 1000);

    // 1000 less 400 leaves 600. The saved flag keeps the next start from granting again, which
    // would give 1600.
    Balance().SubBalance(PriceInfo::FromHardCurrency(400));
    HeardEvents<Balance_Change> heard;
    Start();
    ASSERT_EQ(heard.records.size(), 1u);  // the loaded balance, announced while loading
    EXPECT_EQ(heard.records[0].Balance, PriceInfo(0, 600));
    EXPECT_EQ(Balance().GetHardCurrency(), 600);
}

TEST_F(BalanceControllerTest, ASaveWithoutTheElementGetsTheStartBalance) {
    // The grant depends on the balance element and not on a first run: a save that exists but
    // lacks the element still gets it.
    StateTesting::WriteFile("save.xml", StateTesting::SaveText("<progress/>"));
    Start();
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(0, 1000));
}

TEST_F(BalanceControllerTest, EachCurrencyIsHeldAtZeroSeparatelyAndEveryChangeIsAnnouncedAndSaved) {
    Start();
    Balance().SetBalance({50, 30});
    HeardEvents<Balance_Change> heard;

    // Soft goes from 50 to 30. Hard would go from 30 to -70 and is held at 0, and the missing 70
    // is not taken from soft. One call changes both and announces once.
    Balance().SubBalance({20, 100});

    EXPECT_EQ(Balance().GetBalance(), PriceInfo(30, 0));
    ASSERT_EQ(heard.records.size(), 1u);
    EXPECT_EQ(heard.records[0].Balance, PriceInfo(30, 0));
    const pugi::xml_document save = ReadXml("save.xml");
    pugi::xml_node saved = save.child("root").child("balance");
    EXPECT_EQ(saved.attribute("softCurrency").as_int(), 30);
    EXPECT_EQ(saved.attribute("hardCurrency").as_int(), 0);
}

TEST_F(BalanceControllerTest, IsEnoughNeedsBothCurrenciesAndAnnouncesAShortfall) {
    Start();
    Balance().SetBalance({10, 100});
    struct Case {
        PriceInfo price;
        bool enough;
    };
    // Holding exactly the price is enough, and a price of zero passes too. When both currencies
    // fall short there is still a single event, not one for each.
    for (const Case& c : {Case{PriceInfo::Zero(), true}, Case{{10, 100}, true}, Case{{11, 0}, false},
                          Case{{0, 101}, false}, Case{{11, 101}, false}}) {
        HeardEvents<NotEnoughBalance> shortfalls;
        EXPECT_EQ(Balance().IsEnough(c.price), c.enough) << c.price.ToString();
        EXPECT_EQ(shortfalls.records.size(), c.enough ? 0u : 1u) << c.price.ToString();
    }
}

}  // namespace
}  // namespace MetaTesting
