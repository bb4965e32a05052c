/*
 * Plays the piggy bank panel of the win window in small time steps and checks its coins, lid,
 * texts and final hiding. The fixture loads a bank from an XML string, adds the level's gold if
 * there is some, and opens the win window, which reads the bank as it stands then. Watch then
 * moves time on and records what the panel showed, and the tests compare those records with the
 * expected timing.
 */
#include "windows/PiggyBankAnim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/balance/BalanceController.h"
#include "state/piggybank/PiggyBankController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/LevelWinWindow.h"
#include "windows/links/LevelWindows.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Velmoran::State::PiggyBankController;

// The win window of a first win of level_001_01, whose 30 gold put 300 into
// a bank saved as `saved`.
class PiggyBankAnimTest : public LevelWindowsTest {
protected:
    // The order is needed: the save replaces the bank's state, the gold goes on top of it, and the
    // window opens last so that it shows the result. With `added` at 0 the bank stays as it was
    // saved.
    PiggyBankAnim& OpenWinWindow(const std::string& saved, int added) {
        pugi::xml_document save;
        save.load_string(saved.c_str());
        auto& bank = *PiggyBankController::Instance();
        bank.Load(save.first_child());
        if (added > 0) bank.AddCollectedGold(added);
        GameLevelWindows().ShowLevelWin(stats, Velmoran::State::BalanceController::Instance()->GetBalance(), 0);
        window = Current<LevelWinWindow>();
        EXPECT_NE(window, nullptr);
        return *window->piggyBankAnim;
    }
    // Steps of 10 ms for `seconds`: when each coin first showed, and the
    // largest lid angle seen.
    void Watch(PiggyBankAnim& anim, double seconds) {
        // -1 marks a coin not seen yet. The times start afresh with each call, while maxLid keeps
        // the largest angle over all calls of a test.
        leftAt.assign(anim.Coins.size(), -1);
        for (double t = 0; t < seconds; t += kStep) {
            Frames(1, kStep);
            // The frame has already run when the coin is looked at, so the time is the end of the
            // step: a coin visible after the first frame gets 0.01, not 0. Later sightings do not
            // overwrite the first.
            for (std::size_t i = 0; i < anim.Coins.size(); ++i)
                if (leftAt[i] < 0 && anim.Coins[i]->Object().ActiveSelf()) leftAt[i] = t + kStep;
            maxLid = std::max(maxLid, anim.cap->LocalRotation());
        }
    }

    static constexpr double kStep = 0.01;
    Velmoran::State::LevelAttemptStats stats{"level_001_01", 1, 20};
    LevelWinWindow* window = nullptr;
    std::vector<double> leftAt;
    float maxLid = 0;
};

TEST_F(PiggyBankAnimTest, TheCoinsLeaveOneByOneAfterThePauseWhileTheTotalCountsUp) {
    // The bank holds 600 + 300 = 900 when the window opens, yet the panel starts from the 600
    // before this win and counts up to 900.
    PiggyBankAnim& anim = OpenWinWindow(R"(<piggy_bank is_active="True" collected_gold="600"/>)", 300);
    ASSERT_TRUE(anim.Object().ActiveSelf());
    EXPECT_EQ(anim.totalValue->Text(), "600");
    EXPECT_EQ(anim.rewardValue->Text(), "+300");

    Watch(anim, 2.6);
    ASSERT_EQ(leftAt.size(), 8u);
    // Coin 0 is due at 1.0 s and coin 7 at 1.0 + 0.2 * 7 = 2.4 s, inside the 2.6 s watched. The
    // tolerance is two steps of the clock.
    for (std::size_t i = 0; i < leftAt.size(); ++i) EXPECT_NEAR(leftAt[i], 1.0 + 0.2 * i, 0.02) << "coin " << i;
    EXPECT_FLOAT_EQ(maxLid, PiggyBankAnim::LID_ANGLE) << "the lid opens for the coins";
    EXPECT_EQ(anim.totalValue->Text(), "900") << "counted up over the 1.6 s of the coins";

    // This brings the time to 3.9 s, when the lid is shut but the panel is still up and the
    // window's own content has not started.
    Watch(anim, 1.3);
    EXPECT_TRUE(anim.rewardValue->Text().empty());
    EXPECT_EQ(anim.plashka->Alpha(), 1);
    EXPECT_EQ(anim.cap->LocalRotation(), 0) << "and shuts again";
    EXPECT_TRUE(anim.Object().ActiveSelf()) << "the panel stays until the last coin of a full bank could land";
    EXPECT_FALSE(window->animatorController->GetBool("animateContent"));
    runtime().RunFor(1.95);
    EXPECT_FALSE(anim.Object().ActiveSelf()) << "the window goes on without the bank once its panel dropped out";
    EXPECT_TRUE(window->animatorController->GetBool("animateContent"));
    EXPECT_FALSE(window->animatorController->GetBool("showRepeatableReward")) << "a first win";
}

TEST_F(PiggyBankAnimTest, AFullBankKeepsItsLidShutAndItsCoinsFlyPast) {
    // Nothing is added here: the bank is full from its save, and the countdown of 2 allows the
    // showing, which takes it down to 1.
    PiggyBankAnim& anim =
        OpenWinWindow(R"(<piggy_bank is_active="True" collected_gold="3000" overflow_anim_countdown="2"/>)", 0);
    ASSERT_TRUE(anim.Object().ActiveSelf());
    EXPECT_EQ(PiggyBankController::Instance()->GetState().OverflowAnimCountdown, 1) << "one showing used";
    Watch(anim, 5);  // the last coin lands past the pot 4.7 s in
    EXPECT_EQ(maxLid, 0);
    EXPECT_EQ(anim.totalValue->Text(), "3000");
    const Engine::Vec3 miss = anim.targetMiss->Position();
    for (const auto& coin : anim.Coins) {
        // By now the coins have come to rest, so these are their end points. The spread is checked
        // for each axis on its own, a square around the miss target, with 0.01 for rounding.
        const Engine::Vec3 end = coin->Object().Position();
        EXPECT_LE(std::abs(end.x - miss.x), anim.missRadiusVarition + 0.01f);
        EXPECT_LE(std::abs(end.y - miss.y), anim.missRadiusVarition + 0.01f);
    }
}

TEST_F(PiggyBankAnimTest, ABankThatAsksForNoCoinsStaysHidden) {
    // Two different reasons to stay hidden: a bank that is not active, and a full one whose
    // countdown has run out.
    for (const char* saved : {R"(<piggy_bank is_active="False"/>)",
                              R"(<piggy_bank is_active="True" collected_gold="3000" overflow_anim_countdown="0"/>)"}) {
        EXPECT_FALSE(OpenWinWindow(saved, 0).Object().ActiveSelf()) << saved;
        // Closes this window before the next save is loaded, so that the next round finds its own
        // window.
        window->Controller()->ForceHide();
    }
}

}  // namespace
}  // namespace Testing
