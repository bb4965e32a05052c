/*
 * Exercises a three-slot gift panel mounted on an open daily bonus window: what it pays, which
 * slots it shows and how its row moves with time. A test opens a gift through one of the OpenGift
 * forms, steps frames or simulated time, and then reads the panel's parts along with the gold and
 * lives singletons. Rewards are expected to be paid inside OpenGift itself, so collecting them or
 * killing the window later may change only what is seen. Balances are therefore compared with
 * values taken before the step under test.
 */
#include "windows/GiftRewardWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "state/balance/BalanceController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/DailyBonusWindow.h"
#include "windows/RewardTemplates.h"
#include "windows/flying/FlyingIcon.h"

namespace Testing {
namespace {

using Quenzal::State::LivesController;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::Game::UI::FlyingIcon;
using Velmoran::State::BalanceController;
using Velmoran::State::RewardPackItemInfo;
using Velmoran::State::SingleRewardItemInfo;

constexpr double kStep = 1.0 / 60;

// A gift of three slots inside an open reward window (the daily bonus's).
class GiftRewardWindowTest : public LevelWindowsTest {
protected:
    GiftRewardWindowTest() {
        SetLives(3);
        window = Open<Velmoran::Game::UI::DailyBonusWindow>();
        gift = &Velmoran::Game::UI::AddGiftPanel(window->Object(), 3);
        Frames(1);
    }
    static int Gold() { return BalanceController::Instance()->GetHardCurrency(); }
    static int Lives() { return LivesController::Instance()->Lives(); }
    static RewardPackItemInfo Pack() {
        RewardPackItemInfo pack;
        // One reward for each of the panel's three slots, in slot order, so a single further entry
        // no longer fits.
        pack.Rewards = {{-1, RewardType::CURRENCY, 100}, {-1, RewardType::LIVE, 2}, {-1, RewardType::STARTUP_BOMB, 1}};
        return pack;
    }
    // Searches from the scene's roots rather than from the window, so an icon is counted wherever
    // it hangs while flying. IsFlying adds 0 or 1 per icon.
    int Flights() {
        int flying = 0;
        for (const auto& root : Engine::SceneManager::ActiveScene()->RootObjects())
            for (auto* icon : root->GetComponentsInChildren<FlyingIcon>(false)) flying += icon->IsFlying();
        return flying;
    }
    // Reads each slot's own active flag, so the answer holds even while the row around the slots
    // is still hidden.
    std::vector<bool> ItemsShown() {
        std::vector<bool> shown;
        for (auto& item : gift->rewardsItems) shown.push_back(item->Object().ActiveSelf());
        return shown;
    }

    Velmoran::Game::UI::DailyBonusWindow* window = nullptr;
    GiftRewardWindow* gift = nullptr;
};

TEST_F(GiftRewardWindowTest, APackSpreadsItsRowAndSettlesAsTheBoxOpens) {
    const int gold = Gold();
    gift->OpenGift(Pack(), "test_source");
    EXPECT_EQ(Gold(), gold + 100) << "paid as the gift opens";
    EXPECT_EQ(ItemsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(gift->rewardsLayout->ActiveSelf());
    EXPECT_FLOAT_EQ(gift->giftImage->Object().LocalScale().x, GiftRewardWindow::START_SCALE);

    // Time from the open: spacing and whether the row shows.
    struct Moment {
        double at;
        float spacing;
        bool row;
    };
    // The row is hidden at 1.2 s, so its spacing is not checked there. It then appears with a
    // spacing of about minus its own width of 585, opens to 0 by 1.8 s and settles at -30, a
    // slight overlap.
    const Moment moments[] = {{1.2, 0, false}, {1.31, -585, true}, {1.80, 0, true}, {2.10, -30, true}};
    double t = 0;
    for (const auto& m : moments) {
        // The clock carries on from one moment to the next, so each is measured from the open. A
        // moment is passed by up to one step: 1.31 s is reached after 79 steps, at about 1.317 s.
        // The tolerance of 25 below absorbs that.
        for (; t < m.at; t += kStep) Frames(1, kStep);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(gift->rewardsLayout->ActiveSelf(), m.row);
        if (m.row) {
            EXPECT_NEAR(gift->Spacing(), m.spacing, 25);
        }
    }
    EXPECT_EQ(gift->rewardsLayout->GetComponent<Engine::RectTransform>()->SizeDelta().x, 585);
    const Engine::Vec3 centre{Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f, 0};
    EXPECT_NEAR((gift->giftImage->Object().Position() - centre).Length(), 0, 1) << "the box opened at the centre";
    EXPECT_NEAR(gift->giftImage->Alpha(), 0, 1e-3);
    EXPECT_NEAR(gift->swapImage->Alpha(), 1, 1e-3);
    EXPECT_NEAR(gift->getText->Alpha(), 1, 1e-3);
}

TEST_F(GiftRewardWindowTest, TheSingleFormsOpenOneItem) {
    const int lives = Lives();
    gift->OpenGift(SingleRewardItemInfo{-1, RewardType::LIVE, 2}, "test_source");
    EXPECT_EQ(ItemsShown(), (std::vector<bool>{true, false, false}));
    // The second gift is opened over the first with no time between them; both pay, 2 lives and
    // then 1, which makes the 3 expected below.
    gift->OpenGift(RewardType::LIVE, 1, "test_source");
    EXPECT_EQ(Lives(), lives + 3);
    runtime().RunFor(2.5);
    EXPECT_NEAR(gift->Spacing(), -10, 1e-3) << "one item settles 10 units in";
    // The row's width follows the number of items shown: 455 for one here, 585 for three in the
    // pack test.
    EXPECT_EQ(gift->rewardsLayout->GetComponent<Engine::RectTransform>()->SizeDelta().x, 455);
}

TEST_F(GiftRewardWindowTest, CollectingTwiceFliesOnceAndPaysNothingMore) {
    gift->OpenGift(Pack(), "test_source");
    runtime().RunFor(2.5);
    const int gold = Gold();
    const int lives = Lives();
    gift->DisableGiftWindowAndGetRewards();
    const int flights = Flights();
    EXPECT_EQ(flights, 10) << "the coins; no lives or start-level target here";
    gift->DisableGiftWindowAndGetRewards();
    // No time runs between the two collects, so no flight can have landed and an equal count means
    // that no new one began.
    EXPECT_EQ(Flights(), flights);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Lives(), lives);
    // The reference is taken while the panel is alive and turns false once it is destroyed; the
    // plain gift pointer cannot tell that and must not be used after the fade.
    const Engine::Ref<GiftRewardWindow> panel(gift);
    runtime().RunFor(1);
    EXPECT_FALSE(panel) << "the banner's fade removes the panel";
}

TEST_F(GiftRewardWindowTest, AWindowKilledWhileItsGiftOpensHasPaidTheRewardOnce) {
    const int gold = Gold();
    const int lives = Lives();
    gift->OpenGift(Pack(), "test_source");
    // At 0.6 s the row has not appeared yet, so the kill lands in the middle of the opening. The 3
    // s afterwards give any leftover step of the animation time to pay a second time.
    runtime().RunFor(0.6);
    window->Controller()->Kill();
    runtime().RunFor(3);
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Lives(), lives + 2);
}

TEST_F(GiftRewardWindowTest, MoreRewardsThanItemsThrowAndPayNothing) {
    RewardPackItemInfo pack = Pack();
    // The fourth reward has no slot. The three before it are valid, so unchanged gold shows that
    // the pack is refused before its first reward is paid.
    pack.Rewards.push_back({-1, RewardType::CURRENCY, 5});
    const int gold = Gold();
    EXPECT_THROW(gift->OpenGift(pack, "test_source"), std::out_of_range);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(GiftRewardWindowTest, WithoutABoxTheRowOpensAtOnce) {
    Engine::Destroy(gift->giftImage->Object());
    Frames(1);
    gift->OpenGift(RewardType::CURRENCY, 10, "test_source");
    // With a box the row is still hidden at 1.2 s; without one it has to show within two frames.
    Frames(2);
    EXPECT_TRUE(gift->rewardsLayout->ActiveSelf());
}

}  // namespace
}  // namespace Testing
