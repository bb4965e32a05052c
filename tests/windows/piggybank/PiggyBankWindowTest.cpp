/*
 * Checks what the piggy bank window shows for a given amount of gold, and what a purchase through
 * it changes. ShowWith feeds the gold to the controller as a one-node save and then opens the
 * window, so the window meets a controller already loaded. The tests read the widgets directly, or
 * press the buy button and compare the player's balance, the pot and the open window.
 */
#include "windows/piggybank/PiggyBankWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
        // Members are built before this body runs, so the local store already exists when the
        // container is created anew.
        Container::Destroy();
        Container::TryCreate();
    }
    // This body runs before the members are destroyed, so the container goes while the local store
    // still exists.
    ~PiggyBankWindowTest() override { Container::Destroy(); }

    PiggyBankWindow& ShowWith(int gold) {
        pugi::xml_document save;
        save.load_string(("<piggy_bank is_active=\"True\" collected_gold=\"" + std::to_string(gold) + "\"/>").c_str());
        PiggyBankController::Instance()->Load(save.first_child());
        auto* window = Open<PiggyBankWindow>();
        // A fatal ASSERT needs a function returning void, so this helper has to use EXPECT.
        EXPECT_NE(window, nullptr);
        window->Show();
        runtime().RunFor(1);
        return *window;
    }

    SellingStore local;
};

// Short of full the bar fills to 0.9 of the pot's share (the coin at its
// end) and counts the gold out of the full pot; a full pot has no bar.
TEST_F(PiggyBankWindowTest, ThePotShowsItsStateByTheGoldCollected) {
    struct Case {
        int gold;
        bool buy, full;
        std::string message;
        float fill;
    };
    // The rows sit on both limits: 900 is the first amount that can be bought, 2999 the last that
    // is not full. The fill is gold / 3000 * 0.9, so 500 gives 0.15 and 2999 gives 0.8997. The
    // full row's fill is not read.
    const std::vector<Case> cases{
        {0, false, false, "Win levels to fill the pot with gold!", 0},
        {500, false, false, "Win levels to fill the pot with gold!", 0.15f},
        {900, true, false, "Win levels to fill the pot with gold!", 0.27f},
        {2999, true, false, "Win levels to fill the pot with gold!", 0.8997f},
        {3000, true, true, "The pot is full! Buy it before the gold is lost.", 0},
    };
    for (const Case& c : cases) {
        auto& window = ShowWith(c.gold);
        EXPECT_EQ(window.buyBtn->Object().ActiveSelf(), c.buy) << c.gold;
        EXPECT_EQ(window.continueBtn->Object().ActiveSelf(), !c.buy) << c.gold;
        EXPECT_EQ(window.timeToBuy->Object().ActiveSelf(), c.full) << c.gold;
        EXPECT_EQ(window.progressMask->ActiveSelf(), !c.full) << c.gold;
        EXPECT_EQ(window.message->Text(), c.message) << c.gold;
        EXPECT_EQ(window.goldValue->Text(), std::to_string(c.gold));
        if (!c.full) {
            const auto& bar = *window.progressBar;
            EXPECT_EQ(bar.progressText->Text(), std::to_string(c.gold) + "/3000");
            EXPECT_NEAR(bar.fillImage->Object().GetComponent<Engine::Image>()->FillAmount(), c.fill, 1e-4) << c.gold;
            const auto* handle = bar.handleImage->Object().GetComponent<Engine::RectTransform>();
            EXPECT_EQ(handle->Object().ActiveSelf(), c.fill > 0.05f) << c.gold;
            // The handle is placed from the middle of a 700-wide bar: a fill of 0.15 puts it at
            // (0.15 - 0.5) * 700 = -245.
            EXPECT_NEAR(handle->AnchoredPosition().x, (c.fill - 0.5f) * 700, 0.1) << c.gold;
        }
        window.Hide();
        runtime().RunFor(1);
    }
}

TEST_F(PiggyBankWindowTest, BuyingThePotMovesItsGoldAndHidesTheWindow) {
    auto* balance = Velmoran::State::BalanceController::Instance();
    const int gold = balance->GetHardCurrency();
    auto& window = ShowWith(1200);
    // The outcome has to be scripted before the press that starts the purchase.
    local.store.Script(Engine::LocalStore::Outcome::Succeed);
    window.buyBtn->Click();
    runtime().RunFor(1);
    EXPECT_EQ(balance->GetHardCurrency(), gold + 1200);
    EXPECT_EQ(PiggyBankController::Instance()->CollectedGold(), 0);
    EXPECT_EQ(Current<PiggyBankWindow>(), nullptr);
}

}  // namespace
}  // namespace Testing
