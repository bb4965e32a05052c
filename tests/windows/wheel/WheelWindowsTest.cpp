#include <gtest/gtest.h>


#include <string>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Label.h"
#include "state/balance/BalanceController.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "state/purchases/PurchasesController.h"
#include "tests/windows/SellingStore.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/wheel/FortuneWheelWindow.h"
#include "windows/wheel/PremiumWheelWindow.h"
#include "windows/widgets/CurrentGoldText.h"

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
    // Spun onto its first sector (50 gold) and stopped; at rest, with the gift shown 2 s later.
    void SpinOntoTheGold(WheelWindow& window) {
        Engine::Random::Global().ScriptDraws({0});
        window.spinBtn->Click();
        runtime().RunFor(1);
        window.stopBtn->Click();
        runtime().RunFor(20);
        ASSERT_EQ(window.spinner->State(), SpinnerState::STOPPED);
    }
    static GiftRewardWindow* Gift(WheelWindow& window) {
        return window.Object().GetComponentInChildren<GiftRewardWindow>(false);
    }
    static int Gold() { return Velmoran::State::BalanceController::Instance()->GetHardCurrency(); }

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

// The prize is paid with the press, but the heads-up gold shows it only as
// its coins land after the collect press.
TEST_F(WheelWindowsTest, TheGoldCounterCountsThePrizeWhenItsCoinsLand) {
    auto& hud = *Engine::GameObject::Create("Gold");
    auto& label = hud.AddComponent<Engine::Label>();
    hud.AddComponent<CurrentGoldText>();
    auto& window = Shown<FortuneWheelWindow>();
    const std::string before = label.Text();
    const int gold = Gold();
    SpinOntoTheGold(window);
    ASSERT_EQ(Gold(), gold + 50) << "paid with the press";
    ASSERT_NE(Gift(window), nullptr);
    runtime().RunFor(3);
    EXPECT_EQ(label.Text(), before) << "during the claim";
    Gift(window)->MainButton()->Click();
    runtime().RunFor(4);
    EXPECT_EQ(label.Text(), std::to_string(gold + 50)) << "once the coins landed";
}

// The spin press uses the free spin and starts the paid one's full time,
// but until the prize is collected the timer goes on with the free spin's.
TEST_F(WheelWindowsTest, WhileTheFreeWheelTurnsItsTimerCountsTheFreeSpin) {
    clock().Advance(3 * 3600 + 30);
    auto& window = Shown<FortuneWheelWindow>();
    const std::string freeSpin = window.timer->Text();
    SpinOntoTheGold(window);
    EXPECT_EQ(window.timer->Text(), freeSpin);
    Gift(window)->MainButton()->Click();
    runtime().RunFor(0.5);
    EXPECT_NE(window.timer->Text(), freeSpin) << "the paid spin's time, once collected";
}

// A template without its gift: the error is logged, the prize stays paid
// and shows on the counter, and the window closes as after a collect.
TEST_F(WheelWindowsTest, WithoutItsGiftTheWheelKeepsThePrizeAndCloses) {
    auto& hud = *Engine::GameObject::Create("Gold");
    auto& label = hud.AddComponent<Engine::Label>();
    hud.AddComponent<CurrentGoldText>();
    auto* window = Open<FortuneWheelWindow>();
    ASSERT_NE(window, nullptr);
    window->rewardWndTemplate = nullptr;
    window->Show();
    runtime().RunFor(1);
    const int gold = Gold();
    SpinOntoTheGold(*window);
    EXPECT_EQ(ErrorsLogged("has no gift to show its reward in"), 1u);
    EXPECT_TRUE(Closable(*window));
    EXPECT_EQ(Gold(), gold + 50);
    runtime().RunFor(3);
    EXPECT_EQ(label.Text(), std::to_string(gold + 50));
    EXPECT_EQ(Current<FortuneWheelWindow>(), nullptr) << "closed by itself";
}

// A spinner with fewer sectors than the rewards: logged as the wheel is set
// up, and the spin rolls, pays and lands within the sectors it shows.
TEST_F(WheelWindowsTest, ASpinnerWithFewerSectorsThanRewardsSpinsOverItsOwn) {
    auto* window = Open<FortuneWheelWindow>();
    ASSERT_NE(window, nullptr);
    window->spinner->sectorsCount = 6;
    window->Show();
    runtime().RunFor(1);
    EXPECT_EQ(ErrorsLogged("the spinner has 6 sectors for 8 rewards"), 1u);
    Engine::Random::Global().ScriptDraws({0xFFFFFFFFu});  // the last sector
    window->spinBtn->Click();
    runtime().RunFor(1);
    window->stopBtn->Click();
    runtime().RunFor(20);
    ASSERT_EQ(window->spinner->State(), SpinnerState::STOPPED);
    EXPECT_EQ(window->spinner->GetCurSectorIndex(), 5);
    runtime().RunFor(3);
    auto* gift = Gift(*window);
    ASSERT_NE(gift, nullptr);
    const auto shown = FortuneWheelController::GetFreeRewardInfo(5);
    ASSERT_NE(shown.Count, FortuneWheelController::GetFreeRewardInfo(7).Count) << "sectors told apart";
    EXPECT_EQ(gift->rewardsItems[0]->rewardType, shown.RewardType) << "the prize is the sector's it stopped on";
    EXPECT_EQ(gift->rewardsItems[0]->rewardValue, shown.Count);
}

}  // namespace
}  // namespace Testing
