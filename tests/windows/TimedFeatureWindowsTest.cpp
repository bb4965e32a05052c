/*
 * Opens the chest, welcome-back, rating, cinema and win-streak windows and checks both what they
 * show at a given moment and what the player's saved state gains or loses. The tests open a window
 * with Shown, move the clock with Run in steps of a sixtieth of a second, and compare gold and
 * bombs with counts taken earlier. The two kill tests work in rounds: a fresh saved profile, an
 * action with the kill armed just before the part under test, then a restart from disk that must
 * find all of the change or none of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/chests/ChestsController.h"
#include "state/GameState.h"
#include "state/links/Outlet.h"
#include "state/locale/LocaleController.h"
#include "state/rateus/RateUsController.h"
#include "state/welcomeback/WelcomeBackController.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "tests/state/SaveFiles.h"
#include "tests/support/KillPoints.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/ChestHintWindow.h"
#include "windows/RateUsWindow.h"
#include "windows/RewardSelectChestWindow.h"
#include "windows/WelcomeBackWindow.h"
#include "windows/WinStreakWindow.h"
#include "windows/WitchCinemaWindow.h"
#include "windows/widgets/CurrentGoldText.h"

namespace Testing {
namespace {

using Quenzal::Common::UI::WindowState;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::ChestsController;
using Velmoran::State::WitchCinemaController;
using namespace Velmoran::Game::UI;

// Length in seconds of one frame in Run, and so the precision of the moments the tests look at.
constexpr double kStep = 1.0 / 60;

class TimedFeatureWindowsTest : public LevelWindowsTest {
protected:
    TimedFeatureWindowsTest() { Engine::GameObject::Create("UICanvas")->AddComponent<Engine::Canvas>(); }
    // Gold and Bombs ask for the controller on each call, so they stay right after the container
    // was destroyed and made again.
    static int Gold() { return BalanceController::Instance()->GetHardCurrency(); }
    static int Bombs() { return Velmoran::State::BoostersController::Instance()->GetBoosterCount(BoosterName::STARTUP_BOMB); }
    // Frames run while t is below the asked time, so the last may end up to a step or so late. The
    // tests therefore look a little before and after a deadline, not on it; Run(0) runs no frame.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kStep) Frames(1, kStep);
    }
    // The pointer is taken from inside the show callback, so it stays null if the callback does
    // not run. The half second that follows has already passed when the caller gets the window, so
    // delays begun by a later click count from that click.
    template <class T>
    T* Shown(std::function<void(T&)> show) {
        T* opened = nullptr;
        WindowManager::ShowWindowImmediate<T>([&](T& window) {
            opened = &window;
            show(window);
        });
        Run(0.5);
        return opened;
    }
    // A new profile, with no save behind it.
    static void FreshProfile() {
        // The order matters: the saves are deleted after the old state is gone and before the new
        // one is made, or the new one would load them. The flush at the end puts the new profile
        // on disk, so a kill in the first save after it has a state to fall back to.
        Container::Destroy();
        StateTesting::DeleteSaves();
        Container::TryCreate();
        Quenzal::State::GameState::Instance()->FlushSaves();
    }
    // The game state again, on what was saved.
    static void Restart() {
        // The saves are left alone, so only what reached the disk comes back. Controller pointers
        // taken before this call must not be used after it.
        Container::Destroy();
        Container::TryCreate();
    }
    // An unset reference counts as not active, and so does a button whose parent is hidden, which
    // ActiveSelf would not tell.
    static bool ActiveButton(const Engine::Ref<Engine::Button>& button) {
        return button && button->Object().ActiveInHierarchy();
    }
};

// The first chest gives its fixed bomb; the get button comes 2 s after the
// open press, a skip or not, and collecting takes the three stars.
TEST_F(TimedFeatureWindowsTest, TheChestOpensSkipsAndGivesItsRewardForItsStars) {
    // Four stars are one more than the chest costs, so the 1 left at the end shows that three were
    // taken and the count was not just cleared.
    ChestsController::Instance()->AddReceivedStars(4);
    int closed = 0;
    auto* chest = Shown<RewardSelectChestWindow>([&](RewardSelectChestWindow& w) { w.Show([&] { ++closed; }); });
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(ActiveButton(chest->SkipButton));
    EXPECT_FALSE(chest->chestReward->Object().ActiveSelf());
    chest->chestButton->Click();
    EXPECT_TRUE(ActiveButton(chest->SkipButton));
    Run(0.5);
    chest->SkipButton->Click();
    EXPECT_FALSE(ActiveButton(chest->SkipButton));
    // The skip only triggers the animation; the wait for the get button goes on as before.
    EXPECT_EQ(chest->animatorController->Calls().back(), "SetTrigger skip");
    // Pressing the hidden widget meanwhile does nothing.
    chest->openButton->standartGetButgton->Click();
    // With the half second before the skip this makes 1.9 s since the press, just short of the 2
    // s, so the button still reads "open". The 0.2 s further down bring it to 2.1 s and the text
    // changes.
    Run(1.4);
    const auto* locale = Quenzal::State::LocaleController::Instance();
    EXPECT_EQ(chest->greenButtonText->Text(), locale->Trans("rewards/open"));
    // Opening has cost nothing so far; the stars go only when the reward is collected.
    EXPECT_EQ(ChestsController::Instance()->RecivedStars(), 4);
    Run(0.2);
    EXPECT_EQ(chest->greenButtonText->Text(), locale->Trans("rewards/get"));
    const int bombs = Bombs();
    chest->openButton->standartGetButgton->Click();
    // The callback, the stars, the bomb and the window's state are all checked with no frame run
    // after the click, so collecting has to finish within it.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ChestsController::Instance()->RecivedStars(), 1);
    EXPECT_EQ(ChestsController::Instance()->GetState().ReceivedChestsCount, 1);
    EXPECT_EQ(Bombs(), bombs + 1);
    EXPECT_EQ(chest->Controller()->State(), WindowState::Disapper);
}

// Opened with too few stars (as a stale start-level icon could), the chest
// grants nothing and takes nothing.
TEST_F(TimedFeatureWindowsTest, AChestNotEarnedGivesNothing) {
    // One star short of the chest's three.
    ChestsController::Instance()->AddReceivedStars(2);
    auto* chest = Shown<RewardSelectChestWindow>([](RewardSelectChestWindow& w) { w.Show({}); });
    chest->OpenChest();
    Run(2.1);
    // Counted after the opening and before the click, so only the click on the get button is
    // measured.
    const int gold = Gold(), bombs = Bombs();
    chest->openButton->standartGetButgton->Click();
    EXPECT_EQ(ChestsController::Instance()->RecivedStars(), 2);
    EXPECT_EQ(ChestsController::Instance()->GetState().ReceivedChestsCount, 0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Bombs(), bombs);
}

// Killed at any step of the disk while the chest is collected, the next
// start finds the chest taken with its bomb given, or neither.
TEST_F(TimedFeatureWindowsTest, AChestKilledWhileItIsSavedIsTakenWithItsRewardOrNotAtAll) {
    int bombs = 0;
    // The callbacks prepare, act and judge, in that order. The first notes the bombs afresh for
    // the last to compare with, and the last returns whether the chest was found taken.
    ForEachKillPoint(
        24,
        [&] {
            FreshProfile();
            ChestsController::Instance()->AddReceivedStars(4);
            // The four stars must be on disk before the kill is armed, or a restart that lost the
            // chest would not find them.
            Quenzal::State::GameState::Instance()->FlushSaves();
            bombs = Bombs();
        },
        [this](const auto& arm) {
            auto* chest = Shown<RewardSelectChestWindow>([](RewardSelectChestWindow& w) { w.Show({}); });
            chest->OpenChest();
            Run(2.1);
            // Armed after the opening and its 2.1 s, so the kill falls in the collecting or the
            // flush after it and not in the preparation.
            arm();
            chest->openButton->standartGetButgton->Click();
            Quenzal::State::GameState::Instance()->FlushSaves();
        },
        [&](int step) {
            Restart();
            // The chest count decides what the rest must be: taken means one bomb more and 4 - 3 =
            // 1 star, not taken means the same bombs and 4 stars. A chest counted with its stars
            // still at 4 fails.
            const bool opened = ChestsController::Instance()->GetState().ReceivedChestsCount == 1;
            EXPECT_EQ(Bombs(), bombs + (opened ? 1 : 0)) << "killed at step " << step;
            EXPECT_EQ(ChestsController::Instance()->RecivedStars(), opened ? 1 : 4) << "killed at step " << step;
            return opened;
        });
}

// Killed at any step of the disk while the welcome-back gift opens, the next
// start finds the gift paid with its next interval begun, or neither.
TEST_F(TimedFeatureWindowsTest, AWelcomeBackGiftKilledWhileItIsSavedIsPaidAndScheduledOrNotAtAll) {
    int gold = 0;
    ForEachKillPoint(
        24,
        [&] {
            FreshProfile();
            gold = Gold();
        },
        [this](const auto& arm) {
            // Armed before the window opens, because the gift is paid on showing and not on a
            // click.
            arm();
            Shown<WelcomeBackWindow>([](WelcomeBackWindow& w) { w.Show(); });
            Quenzal::State::GameState::Instance()->FlushSaves();
        },
        [&](int step) {
            Restart();
            // Only the exact sum counts as given, and the check below turns down every other
            // change, such as 400 from paying twice.
            const bool given = Gold() == gold + 200;
            EXPECT_TRUE(given || Gold() == gold) << "killed at step " << step;
            const auto& next = Velmoran::State::WelcomeBackController::Instance()->GetState().NextReward;
            // A zero DeltaTime stands for no interval begun, so it has to be zero exactly when the
            // gold was not paid.
            EXPECT_EQ(next.DeltaTime.IsZero(), !given) << "killed at step " << step;
            return given;
        });
}

TEST_F(TimedFeatureWindowsTest, TheWelcomeBackGiftIsPaidOnceAndTheWindowClosesASecondAfterCollecting) {
    const int gold = Gold();
    auto* welcome = Shown<WelcomeBackWindow>([](WelcomeBackWindow& w) { w.Show(); });
    // The gold is there before any click; collecting only starts the closing.
    EXPECT_EQ(Gold(), gold + 200);
    welcome->giftReward->MainButton()->Click();
    // The second click must neither pay again nor put off the closing: 0.95 s later the window is
    // still shown, and at about 1.05 s it is not.
    welcome->giftReward->MainButton()->Click();
    Run(0.95);
    EXPECT_EQ(welcome->Controller()->State(), WindowState::Shown);
    Run(0.1);
    EXPECT_NE(welcome->Controller()->State(), WindowState::Shown);
    EXPECT_EQ(Gold(), gold + 200);
}

TEST_F(TimedFeatureWindowsTest, RatingOrRefusingEndsThePromptForGood) {
    auto* rate = Shown<RateUsWindow>([](RateUsWindow& w) { w.Show(); });
    rate->OKButton->Click();
    EXPECT_TRUE(Velmoran::State::RateUsController::Instance()->IsAlreadyRated());
    EXPECT_EQ(rate->Controller()->State(), WindowState::Disapper);
    // Gives the first window time to leave before the prompt is opened again. Show does not refuse
    // a profile that has already rated, which lets one test cover both buttons.
    Run(1);
    auto* never = Shown<RateUsWindow>([](RateUsWindow& w) { w.Show(); });
    never->neverButton->Click();
    EXPECT_TRUE(Velmoran::State::RateUsController::Instance()->GetState().NeverShowPopup);
}

// The window hands its watch button to the videos. A watched video is paid
// by the controller; the window fills the bar, lifts the reward, waits for
// the tap, flies it and closes, granting nothing itself.
TEST_F(TimedFeatureWindowsTest, TheCinemaPlaysAWatchedStepAndClosesAfterTheTap) {
    FakeVideo video;
    // The outlet is set before the window opens, since the window hands over its button on
    // showing. It points to a local object, so the test sets it back to null before that object
    // goes.
    Velmoran::State::Outlet<IRewardedVideo>::Set(&video);
    auto& hud = *Engine::GameObject::Create("Gold");
    auto& shownGold = hud.AddComponent<Engine::Label>();
    // It writes the gold into the label on the same object, so the test can tell the gold shown
    // from the gold owned.
    hud.AddComponent<CurrentGoldText>();
    auto* cinema = Shown<WitchCinemaWindow>([](WitchCinemaWindow& w) { w.Show(); });
    EXPECT_EQ(video.watchButtons, std::vector<Engine::Button*>{cinema->watchButton.Get()});
    EXPECT_FLOAT_EQ(cinema->progress->FillAmount(), 0);
    const int gold = Gold();
    const std::string before = shownGold.Text();
    WitchCinemaController::Instance()->OnAdWatched();  // as the watch button does
    EXPECT_EQ(Gold(), gold + 25);
    EXPECT_TRUE(cinema->IsPlayingReward());
    // Long enough for the bar to fill and the reward to rise. The window then stays open, as only
    // the tap moves it on.
    Run(6);
    EXPECT_FLOAT_EQ(cinema->progress->FillAmount(), cinema->GetFillAmount(1));
    EXPECT_TRUE(cinema->tapToGetReward->Object().ActiveSelf());
    EXPECT_EQ(cinema->Controller()->State(), WindowState::Shown) << "waits for the tap";
    EXPECT_EQ(shownGold.Text(), before) << "paid, but shown only as its coins land";
    cinema->tapButton->Click();
    Run(3);
    EXPECT_FALSE(cinema->Controller()->IsVisible());
    // The same sum as before the tap, so flying the coins has not paid a second time.
    EXPECT_EQ(Gold(), gold + 25);
    Run(2);  // counted up one by one as the coins land
    EXPECT_EQ(shownGold.Text(), std::to_string(gold + 25));
    EXPECT_TRUE(WitchCinemaController::Instance()->GetState().IsSkipped);
    Velmoran::State::Outlet<IRewardedVideo>::Set(nullptr);
}

TEST_F(TimedFeatureWindowsTest, TheCinemaFillsToItsStepAndWholeAfterTheLast) {
    auto* cinema = Shown<WitchCinemaWindow>([](WitchCinemaWindow& w) { w.Show(); });
    // The test sets its own table so the results do not hang on the window's values. Step -1 lies
    // before the table and gives 0, step 3 gives its entry 0.6, and step 5 lies past the last
    // index, 4, and gives a full bar.
    cinema->fillAmounts = {0, 0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_FLOAT_EQ(cinema->GetFillAmount(-1), 0);
    EXPECT_FLOAT_EQ(cinema->GetFillAmount(3), 0.6f);
    EXPECT_FLOAT_EQ(cinema->GetFillAmount(5), 1);
}

// In a level the dial is drawn over the dimming while the window shows,
// and goes back to its place afterwards; on the map nothing moves.
TEST_F(TimedFeatureWindowsTest, TheWinStreakWindowLiftsTheLevelsDialAndPutsItBack) {
    // No object with the dial's name exists yet, so there is nothing to lift, and the window must
    // open all the same.
    auto* map = Shown<WinStreakWindow>([](WinStreakWindow& w) { w.Show(); });
    EXPECT_FALSE(map->HasLiftedDial());
    map->Controller()->ForceHide();

    auto& place = *Engine::GameObject::Create("WinStreakDialPlace");
    place.AddComponent<Engine::RectTransform>();
    // The window is not handed the dial, so it has to carry the name in DIAL_NAME to be found. Its
    // parent here is the place it must return to.
    auto& dial = *Engine::GameObject::Create(WinStreakWindow::DIAL_NAME, &place);
    dial.AddComponent<Engine::RectTransform>();
    auto* window = Shown<WinStreakWindow>([](WinStreakWindow& w) { w.Show(); });
    EXPECT_TRUE(window->HasLiftedDial());
    EXPECT_NE(dial.Parent(), &place);
    const auto* lifted = dial.GetComponent<Engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    // A higher order than the window's own canvas is what draws the dial above it.
    EXPECT_GT(lifted->SortingOrder(), window->Controller()->OverrideCanvas->SortingOrder());
    window->okButton->Click();
    Run(1);
    EXPECT_EQ(dial.Parent(), &place);
    // The dial had no canvas at the start, so the one it was lifted with must go too, or it would
    // keep its own drawing order after the window has closed.
    EXPECT_EQ(dial.GetComponent<Engine::Canvas>(), nullptr);
}

}  // namespace
}  // namespace Testing
