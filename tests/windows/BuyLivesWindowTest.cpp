/*
 * Opens the window that offers lives to a player who has none, presses its buttons and checks
 * lives, gold, window state and the start held back behind it. The fixture puts a fake video in
 * the outlet, empties the lives and shows the window with a callback that counts starts. The tests
 * read the results right after a click, with no frames between. Lives bought or won here set the
 * start going; lives that come another way only close the window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "state/balance/BalanceController.h"
#include "state/links/Outlet.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/BuyLivesWindow.h"
#include "windows/RewardedVideo.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Quenzal::State::LivesController;
using Velmoran::State::BalanceController;
using Velmoran::State::Outlet;

// Out of lives, the window opened by a start that waits for them.
class BuyLivesWindowTest : public LevelWindowsTest {
protected:
    BuyLivesWindowTest() {
        Outlet<IRewardedVideo>::Set(&video);
        SetLives(0);
        Quenzal::Common::UI::WindowManager::ShowWindow<BuyLivesWindow>(
            [this](BuyLivesWindow& shown) { shown.Show([this] { ++starts; }); });
        // ShowWindow() loads its template in the background, so the window is looked up only after
        // some frames. The second that follows lets it reach Shown, the state Open() asks for.
        Frames(2);
        window = Current<BuyLivesWindow>();
        runtime().RunFor(1);
    }
    // The outlet was given the address of a member, so it is emptied before that member goes.
    ~BuyLivesWindowTest() override { Outlet<IRewardedVideo>::Set(nullptr); }

    bool Open() const { return window->Controller()->State() == WindowState::Shown; }

    FakeVideo video;
    // Stays null if the window did not open; a constructor cannot use ASSERT, so the tests check
    // it first.
    BuyLivesWindow* window = nullptr;
    int starts = 0;
};

TEST_F(BuyLivesWindowTest, BuyingFillsTheLivesForTheirPriceThenTheWaitingStartGoesOn) {
    ASSERT_NE(window, nullptr);
    const int price = LivesController::RestoreLivePrice().HardCurrency();
    EXPECT_EQ(window->priceText->Text(), std::to_string(price));
    // Exactly the price, so a balance of 0 afterwards proves that the whole price was taken.
    BalanceController::Instance()->SetHardCurrency(price);
    window->buyButton->Click();
    EXPECT_TRUE(LivesController::Instance()->IsMaxLives());
    EXPECT_EQ(BalanceController::Instance()->GetHardCurrency(), 0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(starts, 1);
}

TEST_F(BuyLivesWindowTest, WithoutEnoughGoldNothingIsBoughtAndTheWindowStays) {
    ASSERT_NE(window, nullptr);
    BalanceController::Instance()->SetHardCurrency(LivesController::RestoreLivePrice().HardCurrency() - 1);
    window->buyButton->Click();
    EXPECT_EQ(LivesController::Instance()->Lives(), 0);
    EXPECT_TRUE(Open());
    EXPECT_EQ(starts, 0);
    runtime().RunFor(1);
    EXPECT_NE(Current<NoInternetConnectionWindow>(), nullptr) << "without a store the shop gives way to this";
}

TEST_F(BuyLivesWindowTest, AVideoWatchedToItsEndWinsOneLifeAndAnUnfinishedOneNothing) {
    ASSERT_NE(window, nullptr);
    video.rewards = false;
    window->rewardButton->Click();
    // An unfinished video leaves the window open, so the same button can be clicked again below;
    // both showings are counted in video.shown.
    EXPECT_EQ(LivesController::Instance()->Lives(), 0);
    EXPECT_TRUE(Open());

    video.rewards = true;
    window->rewardButton->Click();
    EXPECT_EQ(LivesController::Instance()->Lives(), 1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(video.shown, (std::vector{AdType::ADD_LIVE_ON_MAP, AdType::ADD_LIVE_ON_MAP}));
}

TEST_F(BuyLivesWindowTest, LivesFillingUpByThemselvesCloseTheWindowWithoutStarting) {
    ASSERT_NE(window, nullptr);
    LivesController::Instance()->RestoreAllLives();
    EXPECT_FALSE(Open());
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace Testing
