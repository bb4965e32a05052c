#include <gtest/gtest.h>


#include "state/fortunewheel/FortuneWheelController.h"
#include "state/purchases/PurchasesController.h"
#include "tests/windows/SellingStore.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/wheel/FortuneWheelWindow.h"
#include "windows/wheel/PremiumWheelWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Outcome = Engine::LocalStore::Outcome;
using Velmoran::State::FortuneWheelController;
using Velmoran::State::PurchasesController;

FortuneWheelController& Wheel() { return *FortuneWheelController::Instance(); }

// The shipped wheel over a fresh save with a free spin granted, and a local
// store whose purchases end as each test scripts them.
class WheelWindowsTest : public LevelWindowsTest {
protected:
    WheelWindowsTest() {
        Container::Destroy();
        Container::TryCreate();
        Wheel().SetFreeSpinAvailability(true);
    }
    ~WheelWindowsTest() override { Container::Destroy(); }

    template <class T>
    T& Shown() {
        T* window = Open<T>();
        EXPECT_NE(window, nullptr);
        window->Show();
        runtime().RunFor(1);
        return *window;
    }
    static bool Closable(const WheelWindow& window) {
        return window.closeBtn->Interactable() && window.Controller()->BackgroundHide;
    }

    SellingStore local;
    Engine::LocalStore& store = local.store;
};

// The spin press uses the free spin at once; the wheel cannot be closed
// until the prize is collected, and 2 s after that the free window hides and
// the paid one opens.
TEST_F(WheelWindowsTest, TheFreeWheelSpinsItsUsedSpinAndThenOffersThePaidOne) {
    auto& window = Shown<FortuneWheelWindow>();
    EXPECT_TRUE(Closable(window));
    window.spinBtn->Click();
    EXPECT_FALSE(Wheel().HasFreeSpin());
    EXPECT_TRUE(Wheel().HasPaidSpin());
    EXPECT_FALSE(Closable(window));
    EXPECT_EQ(window.spinner->State(), SpinnerState::ROTATING);
    runtime().RunFor(1);
    window.stopBtn->Click();
    EXPECT_FALSE(window.stopBtn->Interactable());
    runtime().RunFor(20);  // at rest, and the gift shown 2 s later
    ASSERT_EQ(window.spinner->State(), SpinnerState::STOPPED);
    auto* gift = window.Object().GetComponentInChildren<GiftRewardWindow>(false);
    ASSERT_NE(gift, nullptr);
    gift->MainButton()->Click();
    runtime().RunFor(5);
    EXPECT_NE(Current<PremiumWheelWindow>(), nullptr) << "the paid wheel follows";
}

// The paid spin is tied to its own purchase: another product's success
// leaves the wheel waiting, and it cannot be closed while it waits.
TEST_F(WheelWindowsTest, ThePaidWheelTurnsOnlyForItsOwnPurchase) {
    Wheel().SpinFree(8);
    auto& window = Shown<PremiumWheelWindow>();
    store.Script(Outcome::Pending);
    window.spinBtn->Click();
    EXPECT_TRUE(window.IsWaitingForPurchase());
    EXPECT_FALSE(Closable(window));

    store.Script(Outcome::Succeed);
    PurchasesController::Instance()->StartPurchase("gold_1", {});
    runtime().RunFor(0.5);
    EXPECT_EQ(window.spinner->State(), SpinnerState::IDLE);
    EXPECT_TRUE(Wheel().HasPaidSpin());

    store.CompleteDeferred();
    EXPECT_FALSE(Wheel().HasPaidSpin()) << "used with its purchase";
    runtime().RunFor(0.1);
    EXPECT_EQ(window.spinner->State(), SpinnerState::ROTATING);
    EXPECT_FALSE(window.IsWaitingForPurchase());
}

TEST_F(WheelWindowsTest, AFailedPurchaseGivesTheSpinButtonBack) {
    Wheel().SpinFree(8);
    auto& window = Shown<PremiumWheelWindow>();
    store.Script(Outcome::Cancel);
    window.spinBtn->Click();
    runtime().RunFor(0.5);
    EXPECT_FALSE(window.IsWaitingForPurchase());
    EXPECT_TRUE(Closable(window));
    EXPECT_TRUE(window.spinBtn->Interactable());
    EXPECT_EQ(window.spinner->State(), SpinnerState::IDLE);
    EXPECT_TRUE(Wheel().HasPaidSpin());
}

}  // namespace
}  // namespace Testing
