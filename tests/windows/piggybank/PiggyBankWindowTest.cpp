#include "windows/piggybank/PiggyBankWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/balance/BalanceController.h"
#include "state/piggybank/PiggyBankController.h"
#include "tests/windows/SellingStore.h"
#include "tests/windows/LevelWindowsFixture.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::PiggyBankWindow;
using Velmoran::State::PiggyBankController;

// The shipped bank (900 to 3000 gold, sold as "piggy_bank") over a fresh
// save, with a local store that sells without asking.
class PiggyBankWindowTest : public LevelWindowsTest {
protected:
    PiggyBankWindowTest() {
        Container::Destroy();
        Container::TryCreate();
    }
    ~PiggyBankWindowTest() override { Container::Destroy(); }

    PiggyBankWindow& ShowWith(int gold) {
        pugi::xml_document save;
        save.load_string(("<piggy_bank is_active=\"True\" collected_gold=\"" + std::to_string(gold) + "\"/>").c_str());
        PiggyBankController::Instance()->Load(save.first_child());
        auto* window = Open<PiggyBankWindow>();
        EXPECT_NE(window, nullptr);
        window->Show();
        runtime().RunFor(1);
        return *window;
    }

    SellingStore local;
};

TEST_F(PiggyBankWindowTest, ThePotShowsItsStateByTheGoldCollected) {
    struct Case {
        int gold;
        bool buy, full;
        std::string message;
    };
    const std::vector<Case> cases{
        {500, false, false, "Win levels to fill the pot with gold!"},
        {900, true, false, "Win levels to fill the pot with gold!"},
        {3000, true, true, "The pot is full! Buy it before the gold is lost."},
    };
    for (const Case& c : cases) {
        auto& window = ShowWith(c.gold);
        EXPECT_EQ(window.buyBtn->Object().ActiveSelf(), c.buy) << c.gold;
        EXPECT_EQ(window.continueBtn->Object().ActiveSelf(), !c.buy) << c.gold;
        EXPECT_EQ(window.timeToBuy->Object().ActiveSelf(), c.full) << c.gold;
        EXPECT_EQ(window.progressMask->ActiveSelf(), !c.full) << c.gold;
        EXPECT_EQ(window.message->Text(), c.message) << c.gold;
        EXPECT_EQ(window.goldValue->Text(), std::to_string(c.gold));
        window.Hide();
        runtime().RunFor(1);
    }
}

TEST_F(PiggyBankWindowTest, BuyingThePotMovesItsGoldAndHidesTheWindow) {
    auto* balance = Velmoran::State::BalanceController::Instance();
    const int gold = balance->GetHardCurrency();
    auto& window = ShowWith(1200);
    local.store.Script(Engine::LocalStore::Outcome::Succeed);
    window.buyBtn->Click();
    runtime().RunFor(1);
    EXPECT_EQ(balance->GetHardCurrency(), gold + 1200);
    EXPECT_EQ(PiggyBankController::Instance()->CollectedGold(), 0);
    EXPECT_EQ(Current<PiggyBankWindow>(), nullptr);
}

}  // namespace
}  // namespace Testing
