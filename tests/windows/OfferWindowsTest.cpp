#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <vector>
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

// What the triple offer's bar shows, frame by frame: the shine under it,
// the sparkles at its moving end.
struct BarFrames {
    float shineTop = 0;          // the shine's highest alpha
    std::vector<float> sparkleX;  // where the sparkles were, each frame they played
};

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

    BarFrames WatchBar(const TrippleOfferWindow& window, int frames) {
        BarFrames seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (window.shineUnderlay->Object().ActiveSelf())
                seen.shineTop = std::max(seen.shineTop, window.shineUnderlay->Alpha());
            if (window.limiter->IsEmitting()) seen.sparkleX.push_back(window.limiter->Object().LocalPosition().x);
        }
        return seen;
    }

    // Every element bought: the main reward (two bombs among it) is due.
    static Velmoran::State::TrippleOfferController& BuyTheWholeTripleOffer() {
        using Velmoran::State::TrippleOfferController;
        auto& triple = *TrippleOfferController::Instance();
        for (const auto& [id, element] : TrippleOfferController::Info().OfferElements) triple.BuyElement(element);
        return triple;
    }
    static int Bombs() {
        return Velmoran::State::BoostersController::Instance()->GetBoosterCount(Velmoran::State::BoosterName::STARTUP_BOMB);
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

// The bar fills from the share it shows to the new one: the shine under
// it fades in, the sparkles ride the fill's end along the bar (its left
// edge empty, its right full) and stop, the shine fades out and goes.
// Opening shows what was bought before and stays open; a purchase while it
// is open fills on and closes the window. An unchanged share animates nothing.
TEST_F(OfferWindowsTest, TheTripleOffersBarFillsWithItsShineAndSparklesRidingItsEnd) {
    using Velmoran::State::TrippleOfferController;
    auto& offer = *TrippleOfferController::Instance();
    const auto& elements = TrippleOfferController::Info().OfferElements;
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_TRUE(offer.TryOpenWindow());
    runtime().RunFor(1);
    auto* empty = Current<TrippleOfferWindow>();
    ASSERT_NE(empty, nullptr);
    const BarFrames none = WatchBar(*empty, 60);
    EXPECT_EQ(none.shineTop, 0);
    EXPECT_TRUE(none.sparkleX.empty());
    EXPECT_TRUE(empty->limiter->Calls().empty());
    empty->Hide();
    runtime().RunFor(1);

    const float half = 380;  // the bar is 760 wide
    offer.BuyElement(elements.begin()->second);
    ASSERT_TRUE(offer.TryOpenWindow());
    Frames(1);
    auto* window = Current<TrippleOfferWindow>();
    ASSERT_NE(window, nullptr);
    const BarFrames first = WatchBar(*window, 240);
    EXPECT_FLOAT_EQ(first.shineTop, 1);
    ASSERT_FALSE(first.sparkleX.empty());
    EXPECT_NEAR(first.sparkleX.front(), -half, 1);
    EXPECT_NEAR(first.sparkleX.back(), -half / 3, 1);
    EXPECT_TRUE(std::is_sorted(first.sparkleX.begin(), first.sparkleX.end()));
    EXPECT_FALSE(window->limiter->IsEmitting());
    EXPECT_FALSE(window->shineUnderlay->Object().ActiveSelf()) << "the shine goes after its fade";
    EXPECT_NEAR(window->progressBar->FillAmount(), 1.0f / 3, 1e-4);
    EXPECT_EQ(Current<TrippleOfferWindow>(), window) << "opening stays open";

    offer.BuyElement(std::next(elements.begin())->second);
    const BarFrames second = WatchBar(*window, 240);
    ASSERT_FALSE(second.sparkleX.empty());
    EXPECT_NEAR(second.sparkleX.front(), -half / 3, 1);
    EXPECT_NEAR(second.sparkleX.back(), half / 3, 1);
    EXPECT_NEAR(window->progressBar->FillAmount(), 2.0f / 3, 1e-4);
    runtime().RunFor(1);
    EXPECT_EQ(Current<TrippleOfferWindow>(), nullptr) << "a purchase closes the window after its fill";
}

// From its start the gift shakes for a second by at most 3 in a direction
// drawn once, back to where it stood, rests for two seconds and shakes
// again, its sparkles bursting with every shake.
TEST_F(OfferWindowsTest, TheTripleOffersGiftShakesEveryThreeSecondsAndSparkles) {
    ASSERT_TRUE(Velmoran::State::TrippleOfferController::Instance()->TryOpenWindow());
    Frames(1);
    auto* window = Current<TrippleOfferWindow>();
    ASSERT_NE(window, nullptr);
    auto& gift = *window->gift;
    const Engine::Vec3 rest = gift.LocalPosition();
    std::vector<bool> moved;
    float widest = 0;
    for (int i = 0; i < 6 * 60; ++i) {
        Frames(1);
        const Engine::Vec3 at = gift.LocalPosition();
        const float off = std::hypot(at.x - rest.x, at.y - rest.y);
        widest = std::max(widest, off);
        moved.push_back(off > 1e-4f);
    }
    EXPECT_GT(widest, 0.5f);
    EXPECT_LE(widest, 3.01f);
    // The longest still stretch between two shakes is the two seconds' rest.
    int still = 0, longest = 0;
    for (const bool m : moved) {
        still = m ? 0 : still + 1;
        longest = std::max(longest, still);
    }
    EXPECT_NEAR(longest, 2 * 60, 3);
    const auto& calls = window->giftParticles->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Play"), 2) << "one burst a shake";
}

// A full set opens the gift at once: the main reward is paid and the offer
// starts over as the gift opens; collecting it closes the window.
TEST_F(OfferWindowsTest, AFullSetOfTheTripleOfferOpensTheGiftWithTheMainReward) {
    auto& offer = BuyTheWholeTripleOffer();
    const int bombs = Bombs();
    ASSERT_TRUE(offer.TryOpenWindow());
    // The filling bar sets the gift sparkling 0.05 s before its 2.75 s fill
    // would end, besides the shakes' bursts: frames counted from the bar's start.
    TrippleOfferWindow* window = nullptr;
    int barStart = -1;
    std::vector<int> bursts;
    std::size_t calls = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        if (window == nullptr && (window = Current<TrippleOfferWindow>()) == nullptr) continue;
        if (barStart < 0 && window->limiter->IsEmitting()) barStart = frame;
        const auto& heard = window->giftParticles->Calls();
        for (; calls < heard.size(); ++calls)
            if (heard[calls] == "Play") bursts.push_back(frame - barStart);
    }
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [](int at) { return std::abs(at - 162) <= 1; }))
        << testing::PrintToString(bursts);
    GiftRewardWindow* gift = window->spawnedMapRewardWindow.Get();
    ASSERT_TRUE(gift->Object().ActiveSelf()) << "the gift opened";
    EXPECT_EQ(Bombs(), bombs + 2);
    EXPECT_FLOAT_EQ(offer.GetProgressBarValue(), 0) << "started over";
    gift->MainButton()->Click();
    runtime().RunFor(2);
    EXPECT_EQ(Current<TrippleOfferWindow>(), nullptr);
    EXPECT_EQ(Bombs(), bombs + 2) << "paid once";
}

// A window whose template lacks the gift still pays the full set's main
// reward and starts the offer over, logs the fault and closes.
TEST_F(OfferWindowsTest, WithoutItsGiftTheTripleOfferPaysTheMainRewardAndCloses) {
    auto& offer = BuyTheWholeTripleOffer();
    const int bombs = Bombs();
    ASSERT_TRUE(offer.TryOpenWindow());
    TrippleOfferWindow* window = nullptr;
    for (int frame = 0; frame < 60 && window == nullptr; ++frame) {
        Frames(1);
        window = Current<TrippleOfferWindow>();
    }
    ASSERT_NE(window, nullptr);
    window->spawnedMapRewardWindow = nullptr;
    runtime().RunFor(6);
    EXPECT_EQ(ErrorsLogged("TrippleOfferWindow has no gift to show its reward in"), 1u);
    EXPECT_EQ(Bombs(), bombs + 2) << "paid";
    EXPECT_FLOAT_EQ(offer.GetProgressBarValue(), 0) << "started over";
    EXPECT_EQ(Current<TrippleOfferWindow>(), nullptr) << "closed";
}

}  // namespace
}  // namespace Testing
