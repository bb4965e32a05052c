/*
 * Checks HUD widgets against the game state they display. Each widget test builds its widget by
 * hand on game objects, hands it the child labels and icons, changes a state controller, and reads
 * back what is shown. Most changes need frames or simulated time before the widget follows, so the
 * number of frames run before an expectation is part of what is tested. The time format is checked
 * on its own, through a static call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "state/balance/BalanceController.h"
#include "common/TimeDelta.h"
#include "state/level/LevelController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/widgets/CurrentGoldText.h"
#include "windows/widgets/LivePanel.h"
#include "windows/widgets/LoseLiveIcon.h"

namespace Testing {
namespace {

using Quenzal::State::Common::TimeDelta;
using Quenzal::State::LivesController;
using Velmoran::Game::UI::CurrentGoldText;
using Velmoran::Game::UI::LivePanel;

class HudWidgetsTest : public LevelWindowsTest {};

// Each span is written with its two largest fitting units: 27 h is 1 day and 3 h, 125 min is 2 h
// and 5 min, 249 s is 4 * 60 + 9 and so 04:09. A negative span must show as zero time, not with a
// minus sign.
TEST_F(HudWidgetsTest, TimesShowDaysAndHoursThenHoursAndMinutesThenMinutesAndSeconds) {
    const struct {
        TimeDelta span;
        std::string shown;
    } cases[] = {
        {TimeDelta::FromHours(27), "1 d 3 h"},
        {TimeDelta::FromMin(125), "2 h 5 min"},
        {TimeDelta::FromSec(249), "04:09"},
        {TimeDelta::FromSec(-3), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(LivePanel::GetFormatedTimeString(c.span), c.shown);
}

TEST_F(HudWidgetsTest, DuringALevelItsLifeStillCountsSoFullLivesShowFull) {
    auto& object = *Engine::GameObject::Create("Lives");
    auto& panel = object.AddComponent<LivePanel>();
    panel.liveCountText = &Engine::GameObject::Create("Count", &object)->AddComponent<Engine::Label>();
    panel.timerText = &Engine::GameObject::Create("Timer", &object)->AddComponent<Engine::Label>();
    Velmoran::State::LevelController::Instance()->StartLevel("level_001_01", true, {}, Velmoran::State::LoadingMode::Tip);
    Frames(2);
    EXPECT_EQ(panel.liveCountText->Text(), std::to_string(LivesController::MaxLives()));
    EXPECT_EQ(panel.timerText->Text(), "Full");

    // The level must end before the life is dropped, because a running level's own life still
    // counts towards the shown number.
    Velmoran::State::LevelController::Instance()->FinishLevel(false);
    LivesController::Instance()->DropLive();
    // Refreshed directly, so the labels are current without running a frame.
    panel.Refresh();
    // Stops the test if no life is gone, since the timer check below means nothing with full
    // lives.
    ASSERT_LT(LivesController::Instance()->Lives(), LivesController::MaxLives());
    EXPECT_EQ(panel.liveCountText->Text(), std::to_string(LivesController::Instance()->Lives()));
    EXPECT_NE(panel.timerText->Text(), "Full");
}

TEST_F(HudWidgetsTest, AGoldCounterDisabledWhileTheBalanceChangesShowsTheNewBalanceAtOnce) {
    auto& balance = *Velmoran::State::BalanceController::Instance();
    balance.SetHardCurrency(100);
    auto& object = *Engine::GameObject::Create("Gold");
    auto& label = object.AddComponent<Engine::Label>();
    object.AddComponent<CurrentGoldText>();
    Frames(2);
    EXPECT_EQ(label.Text(), "100");

    balance.AddBalance(Velmoran::State::Common::PriceInfo::FromHardCurrency(60));
    EXPECT_EQ(label.Text(), "100") << "counting starts after its delay";
    // Three seconds cover both the delay and the whole count from 100 to 160.
    runtime().RunFor(3);
    EXPECT_EQ(label.Text(), "160") << "counted up";

    // The counter is off while the balance goes from 160 to 500. One frame after it is switched on
    // again the label must read 500, which a delayed count could not reach so soon.
    object.SetActive(false);
    balance.AddBalance(Velmoran::State::Common::PriceInfo::FromHardCurrency(340));
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(label.Text(), "500");
}

TEST_F(HudWidgetsTest, TheLostLifeTurnsUnlimitedWithItsTimeLeftWhenUnlimitedLivesAreGiven) {
    auto& object = *Engine::GameObject::Create("LoseLive");
    auto& icon = object.AddComponent<Velmoran::Game::UI::LoseLiveIcon>();
    icon.loseIcon = Engine::GameObject::Create("Lost", &object).get();
    icon.unlimIcon = Engine::GameObject::Create("Unlimited", &object).get();
    icon.timerText = &Engine::GameObject::Create("Timer", &object)->AddComponent<Engine::Label>();
    Frames(1);
    EXPECT_TRUE(icon.loseIcon->ActiveSelf());
    EXPECT_FALSE(icon.unlimIcon->ActiveSelf());
    EXPECT_FALSE(icon.timerText->Enabled());

    LivesController::Instance()->AddUnlimitedTime(TimeDelta::FromMin(90));
    Frames(2);
    EXPECT_FALSE(icon.loseIcon->ActiveSelf());
    EXPECT_TRUE(icon.unlimIcon->ActiveSelf());
    EXPECT_TRUE(icon.timerText->Enabled());
    // Only the start is compared, because the 90 minutes are already running down and the minutes
    // shown may be 30 or 29.
    EXPECT_EQ(icon.timerText->Text().substr(0, 3), "1 h") << icon.timerText->Text();
}

}  // namespace
}  // namespace Testing
