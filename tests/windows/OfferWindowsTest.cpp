#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/store/LocalStore.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/dailyoffer/DailyOfferController.h"
#include "state/offers/OffersController.h"
#include "state/purchases/PurchasesController.h"
#include "state/trippleoffer/TrippleOfferController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "tests/windows/SellingStore.h"
#include "windows/DailyOfferPanel.h"
#include "windows/OfferWindow.h"
#include "windows/TrippleOfferWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::State::BalanceController;
using Velmoran::State::OfferInfo;
using Velmoran::State::OffersController;

// The shipped offers over a game state whose store sells without asking;
// the first sale offer ("offer_01", 50 %) is current.
class OfferWindowsTest : public LevelWindowsTest {
protected:
    OfferWindowsTest() {
        Container::Destroy();
        Container::TryCreate();
        store.Script(Engine::LocalStore::Outcome::Succeed);
        BalanceController::Instance()->SetHardCurrency(0);
        OffersController::Instance()->RegisterLoseOnLevel();
        OffersController::Instance()->TryGetCurOfferInfo(offer);
    }
    ~OfferWindowsTest() override { Container::Destroy(); }

    OfferWindow* ShowSale(const OfferInfo& shown) {
        WindowManager::ShowWindow<OfferWindow>([this, shown](OfferWindow& window) {
            window.Show(shown, [this] { ++closes; });
        });
        runtime().RunFor(1);
        return Current<OfferWindow>();
    }
    static const OfferTypeController* ShownView(const OfferWindow& window) {
        for (const auto& settings : window.offers)
            if (settings.TypeController->Object().ActiveSelf()) return settings.TypeController.Get();
        return nullptr;
    }

    OfferInfo offer;
    int closes = 0;
    SellingStore selling;
    Engine::LocalStore& store = selling.store;
};

TEST_F(OfferWindowsTest, TheSaleWindowShowsTheOffersViewAndItsCloseRunsTheActionOnce) {
    ASSERT_EQ(offer.Id, "special_offer_01");
    OfferWindow* window = ShowSale(offer);
    ASSERT_NE(window, nullptr);
    const OfferTypeController* view = ShownView(*window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->discountValueText->Text(), "50%");
    EXPECT_EQ(view->offerTitle->Text(), "special_offer_01") << "a development build names the offer";
    window->Hide();
    runtime().RunFor(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(OffersController::Instance()->GetState().IsBought);
}

TEST_F(OfferWindowsTest, ABoughtOfferClosesTheWindowAndMarksItBought) {
    OfferWindow* window = ShowSale(offer);
    ASSERT_NE(window, nullptr);
    const OfferTypeController* view = ShownView(*window);
    ASSERT_NE(view, nullptr);
    view->Object().GetComponent<Velmoran::Game::Purchases::PurchaseItem>()->buyButton->Click();
    runtime().RunFor(2);
    EXPECT_TRUE(OffersController::Instance()->GetState().IsBought);
    EXPECT_EQ(BalanceController::Instance()->GetHardCurrency(), 2000);
    EXPECT_EQ(Current<OfferWindow>(), nullptr) << "closed by the purchase";
    EXPECT_EQ(closes, 1);
}

TEST_F(OfferWindowsTest, AnOfferWithoutAViewThrowsOnceTheWindowHasStartedToShow) {
    OfferWindow* window = Open<OfferWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_THROW(window->Show(OfferInfo("special_offer_99"), {}), std::invalid_argument);
    EXPECT_NE(window->Controller()->State(), WindowState::Hidden);
}

// The panel shows the day's pack while the offer was not bought today, and
// hides once the purchase went through.
TEST_F(OfferWindowsTest, TheDailyOfferPanelShowsTheDaysPackUntilItIsBought) {
    auto parent = Engine::GameObject::Create("DailyOffer");
    DailyOfferPanel& panel = DailyOfferPanel::Fill(*parent);
    panel.Refresh();
    ASSERT_TRUE(parent->ActiveSelf());
    EXPECT_EQ(panel.purchaseItem->goldRewardText->Text(), "800") << "the first pack's gold";
    panel.purchaseItem->buyButton->Click();
    runtime().RunFor(1);
    EXPECT_FALSE(parent->ActiveSelf());
    EXPECT_EQ(BalanceController::Instance()->GetHardCurrency(), 800);
    panel.Refresh();
    EXPECT_FALSE(parent->ActiveSelf()) << "bought today";
}

// A full set opens the gift at once: the main reward is paid and the offer
// starts over as the gift opens; collecting it closes the window.
TEST_F(OfferWindowsTest, AFullSetOfTheTripleOfferOpensTheGiftWithTheMainReward) {
    using Velmoran::State::BoosterName;
    using Velmoran::State::TrippleOfferController;
    auto& offer = *TrippleOfferController::Instance();
    for (const auto& [id, element] : TrippleOfferController::Info().OfferElements) offer.BuyElement(element);
    auto* boosters = Velmoran::State::BoostersController::Instance();
    const int bombs = boosters->GetBoosterCount(BoosterName::STARTUP_BOMB);
    ASSERT_TRUE(offer.TryOpenWindow());
    runtime().RunFor(1);
    auto* window = Current<TrippleOfferWindow>();
    ASSERT_NE(window, nullptr);
    runtime().RunFor(5);
    GiftRewardWindow* gift = window->spawnedMapRewardWindow.Get();
    ASSERT_TRUE(gift->Object().ActiveSelf()) << "the gift opened";
    EXPECT_EQ(boosters->GetBoosterCount(BoosterName::STARTUP_BOMB), bombs + 2);
    EXPECT_FLOAT_EQ(offer.GetProgressBarValue(), 0) << "started over";
    gift->MainButton()->Click();
    runtime().RunFor(2);
    EXPECT_EQ(Current<TrippleOfferWindow>(), nullptr);
    EXPECT_EQ(boosters->GetBoosterCount(BoosterName::STARTUP_BOMB), bombs + 2) << "paid once";
}

}  // namespace
}  // namespace Testing
