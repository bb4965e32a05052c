/*
 * Buys a booster pack in the level's shop window, once with enough gold and once without. A test
 * sets the balance, opens the window for one booster through OpenFor, clicks the window's own
 * buttons and reads stock and gold back from their controllers. The callback given to the window
 * only counts its calls, which shows whether a purchase was reported.
 */
#include <gtest/gtest.h>

#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/LevelBuyBoostersWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;

class LevelBuyBoostersWindowTest : public LevelWindowsTest {
protected:
    LevelBuyBoostersWindow& OpenFor(BoosterName name) {
        Quenzal::Common::UI::WindowManager::ShowWindow<LevelBuyBoostersWindow>(
            [this, name](LevelBuyBoostersWindow& window) { window.Show(name, [this] { ++callbacks; }); });
        Frames(2);
        auto* window = Current<LevelBuyBoostersWindow>();
        EXPECT_NE(window, nullptr);
        runtime().RunFor(1);
        return *window;
    }

    int callbacks = 0;
};

TEST_F(LevelBuyBoostersWindowTest, ABoosterWithAPackIsSoldAsThePackAtItsPriceAndTheWindowStaysOpen) {
    // 1500 gold against the price of 1000 leaves the 500 checked below.
    BalanceController::Instance()->SetHardCurrency(1500);
    const int before = BoostersController::Instance()->GetBoosterCount(BoosterName::WITCH_HAT);
    LevelBuyBoostersWindow& window = OpenFor(BoosterName::WITCH_HAT);
    EXPECT_EQ(window.counter->Text(), "x3");
    EXPECT_EQ(window.price->Text(), "1000");
    EXPECT_EQ(window.title->Text(), "Witch hat");
    EXPECT_EQ(window.image->Sprite(), "boosters/witch_hat");

    window.buyButton->Click();
    // No frame runs after the click: the pack of three, the payment and the callback are all
    // expected within it.
    EXPECT_EQ(BoostersController::Instance()->GetBoosterCount(BoosterName::WITCH_HAT), before + 3);
    EXPECT_EQ(BalanceController::Instance()->GetHardCurrency(), 500);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(window.Controller()->State(), WindowState::Shown) << "the exit button closes it";
    window.exitButton->Click();
    // The window may still be playing its way out, so it is only required to be no longer Shown.
    EXPECT_NE(window.Controller()->State(), WindowState::Shown);
}

TEST_F(LevelBuyBoostersWindowTest, WithoutEnoughGoldNothingIsBoughtTheCallbackWaitsAndTheWindowCloses) {
    // One gold short of the price, the nearest balance that must be refused.
    BalanceController::Instance()->SetHardCurrency(999);
    const int before = BoostersController::Instance()->GetBoosterCount(BoosterName::WITCH_HAT);
    LevelBuyBoostersWindow& window = OpenFor(BoosterName::WITCH_HAT);
    window.buyButton->Click();
    EXPECT_EQ(BoostersController::Instance()->GetBoosterCount(BoosterName::WITCH_HAT), before);
    EXPECT_EQ(BalanceController::Instance()->GetHardCurrency(), 999);
    EXPECT_EQ(callbacks, 0);
    EXPECT_NE(window.Controller()->State(), WindowState::Shown);
    // The next window is looked for only after the closing one has had a second to make way.
    runtime().RunFor(1);
    EXPECT_NE(Current<NoInternetConnectionWindow>(), nullptr) << "without a store the shop gives way to this";
}

}  // namespace
}  // namespace Testing
