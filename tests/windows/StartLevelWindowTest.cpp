/*
 * Drives the start-level window through a running test game and checks what it shows, what its
 * booster buttons choose and where play or closing leads. Tests first set the lives, stock or
 * progress they depend on, then open the window, and afterwards press buttons or let time run.
 * Choices pass from the booster buttons through the select panel to the level controller when play
 * is pressed. The last two tests cover the booster lessons, which depend on tutorials already
 * completed and carry that progress from one case to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "platform/ui/Image.h"
#include "state/DefsController.h"
#include "state/level/LevelController.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/tutorial/TutorialController.h"
#include "windows/BuyLivesWindow.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/StartLevelWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::State::BoosterName;
using ::testing::ElementsAre;

class StartLevelWindowTest : public LevelWindowsTest {
protected:
    StartLevelWindow& Show(const std::string& level, bool isRestart = false,
                           const std::optional<std::vector<BoosterName>>& boosters = std::nullopt) {
        auto* window = Open<StartLevelWindow>();
        EXPECT_NE(window, nullptr);
        window->Show(level, {}, isRestart, boosters);
        return *window;
    }
    // Null counts as hidden, so an unset reference fails an expectation of being shown instead of
    // crashing the test.
    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
    UIChooseBoostBtn& Button(StartLevelWindow& window, BoosterName name) {
        return *window._boostersSelectPanel->Button(name);
    }
};

TEST_F(StartLevelWindowTest, TheTitleAndRewardFollowTheLevelsDifficultyAndProgress) {
    struct Case {
        const char* level;
        bool completed;
        const char* title;
        const char* difficulty;  // empty: hidden
        bool reward;
    };
    // The completed case must stay last: completing all levels changes the progress for the rest
    // of the test. It repeats level_004_01, so the same level is seen with its title, difficulty
    // and reward and then with the infinity title alone.
    const Case cases[] = {
        {"level_001_01", false, "Level 1", "", false},
        {"level_004_01", false, "Level 4", "Hard level", true},
        {"level_008_01", false, "Level 8", "Very hard level", true},
        {"level_004_01", true, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.completed ? " completed" : ""));
        if (c.completed) Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
        StartLevelWindow& window = Show(c.level);
        EXPECT_EQ(Shown(window.infinityModeTitle.Get()), c.completed);
        EXPECT_EQ(Shown(&window.indexLevelTitle->Object()), !c.completed);
        if (!c.completed) {
            EXPECT_EQ(window.indexLevelTitle->Text(), c.title);
        }
        const bool difficultyShown = Shown(&window.difficultyLevelTitle->Object());
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        EXPECT_EQ(difficultyShown, std::string(c.difficulty) != "");
        if (difficultyShown) {
            EXPECT_EQ(window.difficultyLevelTitle->Object().GetComponent<Engine::Label>()->Text(), c.difficulty);
        }
        EXPECT_EQ(Shown(window.rewardPanel.Get()), c.reward);
        if (c.reward) {
            EXPECT_EQ(window.rewardValue->Text().substr(0, 1), "+");
        }
        EXPECT_EQ(window.StartLevelId(), c.level);
    }
    EXPECT_EQ(ErrorsLogged("can't find"), 0u);
}

TEST_F(StartLevelWindowTest, TheGoalsRowShowsEachGoalWithItsCountOnceItsIconIsLoaded) {
    StartLevelWindow& window = Show("level_002_01");
    // The icons come in after Show, so a few frames must pass before Icon() is read.
    Frames(3);
    Velmoran::State::LevelGoalCounts goals;
    Velmoran::State::DefsController::GetAllLevelGoals(
        *Velmoran::State::DefsController::Instance()->GetLevelInfoById("level_002_01"), goals);
    ASSERT_FALSE(goals.empty());
    // Places are filled from the front in the order of the goals: with two goals, places 0 and 1
    // are active and the rest are hidden.
    const auto& places = window._levelGoalsPanel->_goalIconPlaces;
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const bool used = i < goals.size();
        EXPECT_EQ(places[i]->Object().ActiveSelf(), used);
        if (!used) continue;
        ASSERT_NE(places[i]->Icon(), nullptr);
        EXPECT_EQ(places[i]->Icon()->Name(), goals[i].first);
        EXPECT_EQ(places[i]->_countText->Text(), std::to_string(goals[i].second));
    }
    // Shown again, the row holds the same icons, not more.
    window.Show("level_002_01", {}, false, std::nullopt);
    Frames(3);
    // An icon left over from the first Show would make this two.
    EXPECT_EQ(places[0]->_iconPivot->Children().size(), 1u);
}

// Each goal shows the picture the level's own goals panel shows for it.
TEST_F(StartLevelWindowTest, AGoalsIconIsThePictureOfTheLevelsGoalsPanel) {
    struct Case {
        const char* level;
        const char* goal;
        const char* sprite;
    };
    const Case cases[] = {
        {"level_001_01", "apple", "items/apple"},
        {"level_002_01", "goal_rocket", "items/rocket_h"},
        {"level_004_01", "cell_jelly", "blocker/jelly"},
        {"level_010_01", "cell_box", "blocker/box"},
        {"level_010_01", "goal_powerup", "items/lamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.goal);
        StartLevelWindow& window = Show(c.level);
        Frames(3);
        std::string sprite = "no icon";
        // Icons are found by object name, which is the goal's id, so the goal's place in the row
        // does not matter and level_010_01 can be checked for two goals.
        for (const auto& place : window._levelGoalsPanel->_goalIconPlaces)
            if (const Engine::GameObject* icon = place->Icon(); icon && icon->Name() == c.goal)
                sprite = icon->GetComponent<Engine::Image>()->Sprite();
        EXPECT_EQ(sprite, c.sprite);
    }
}

TEST_F(StartLevelWindowTest, ADifficultyWithoutTitleOrArtIsLoggedAndLeftBlank) {
    // The difficulty art is set on the template per difficulty; one missing
    // look blanks its part only.
    StartLevelWindow& window = Show("level_008_01");
    // Keeps indices 0 and 1. This level's difficulty is 2, so the background has no entry left,
    // while the other picture lists stay whole.
    window.bkrgSprites.resize(2);
    window.Show("level_008_01", {}, false, std::nullopt);
    EXPECT_EQ(window.bkgrImage->Sprite(), "");
    EXPECT_NE(window.bottomBkgrImage->Sprite(), "");
    EXPECT_EQ(ErrorsLogged("level_008_01 can't find sprite for difficulty 2"), 1u);
}

TEST_F(StartLevelWindowTest, TheBoosterRowShowsStockChoicesAndWarnsOfABoosterNotOpened) {
    GiveBooster(BoosterName::STARTUP_BOMB, 3);
    GiveBooster(BoosterName::STARTUP_ROCKET, 0);
    // The lamp is not opened: preselected, it still is not taken.
    StartLevelWindow& window =
        Show("level_001_01", true, std::vector{BoosterName::STARTUP_ROCKET, BoosterName::STARTUP_LAMP});

    UIChooseBoostBtn& bomb = Button(window, BoosterName::STARTUP_BOMB);
    EXPECT_TRUE(bomb.IsNormal());
    EXPECT_EQ(bomb._countText->Text(), "3");
    EXPECT_TRUE(bomb._countText->Enabled());
    EXPECT_FALSE(bomb._plus->Enabled());
    EXPECT_FALSE(bomb._inactiveBkgr->Object().ActiveSelf());

    UIChooseBoostBtn& rocket = Button(window, BoosterName::STARTUP_ROCKET);
    EXPECT_TRUE(rocket.IsChosen()) << "preselected for the restart though none is in stock";
    EXPECT_TRUE(rocket._checkmark->Object().ActiveSelf());
    EXPECT_TRUE(rocket._plus->Enabled());

    // Checked but not available: the button keeps the preselection as its mark, yet does not count
    // as chosen, which is why the panel's list below holds the rocket alone.
    UIChooseBoostBtn& lamp = Button(window, BoosterName::STARTUP_LAMP);
    EXPECT_FALSE(lamp.IsAvailable());
    EXPECT_TRUE(lamp.IsChecked());
    EXPECT_TRUE(lamp._inactiveBkgr->Object().ActiveSelf());
    EXPECT_FALSE(lamp._plus->Object().ActiveSelf());

    EXPECT_THAT(window._boostersSelectPanel->GetChosenBoosters(), ElementsAre(BoosterName::STARTUP_ROCKET));

    // Taps: the stocked bomb toggles, the closed lamp warns for a moment.
    bomb.Object().GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(bomb.IsChosen());
    bomb.Object().GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(bomb.IsChosen());
    lamp.Object().GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(lamp._message->Object().ActiveSelf());
    EXPECT_EQ(lamp._message->Text(), "Opens later in the game");
    runtime().RunFor(2);
    EXPECT_FALSE(lamp._message->Object().ActiveSelf());

    // Taking 3 from a stock of 3 leaves 0, and the open window's button turns from count to plus
    // without Show being called again.
    Velmoran::State::BoostersController::Instance()->SubBooster(BoosterName::STARTUP_BOMB, 3);
    EXPECT_FALSE(bomb._countText->Enabled());
    EXPECT_TRUE(bomb._plus->Enabled());
}

TEST_F(StartLevelWindowTest, AnUnlimitedBoosterComesChosenAndLockedWithItsMinutes) {
    GiveBooster(BoosterName::STARTUP_LAMP, 0);
    Velmoran::State::BoostersController::Instance()->AddUnlimitedTime(
        BoosterName::STARTUP_LAMP, Quenzal::State::Common::TimeDelta::FromMin(42));
    StartLevelWindow& window = Show("level_001_01");
    UIChooseBoostBtn& lamp = Button(window, BoosterName::STARTUP_LAMP);
    EXPECT_TRUE(lamp.IsChosen());
    EXPECT_TRUE(lamp.IsForced());
    EXPECT_EQ(lamp._timeText->Text(), "42 min");
    EXPECT_TRUE(lamp._freePlate->ActiveSelf());
    EXPECT_FALSE(lamp._checkmark->Enabled());
    EXPECT_FALSE(lamp._countText->Enabled());
    // A tap on a forced button must not unchoose it, whereas the stocked bomb in the test above
    // toggles.
    lamp.Object().GetComponent<Engine::Button>()->Click();
    EXPECT_THAT(window._boostersSelectPanel->GetChosenBoosters(), ElementsAre(BoosterName::STARTUP_LAMP));
}

TEST_F(StartLevelWindowTest, AnEmptyBoosterOpensItsShopAndIsChosenOnceBought) {
    GiveBooster(BoosterName::STARTUP_BOMB, 0);
    Velmoran::State::BalanceController::Instance()->SetHardCurrency(750);
    StartLevelWindow& window = Show("level_001_01");
    runtime().RunFor(1);
    UIChooseBoostBtn& bomb = Button(window, BoosterName::STARTUP_BOMB);
    bomb.Object().GetComponent<Engine::Button>()->Click();
    Frames(2);
    auto* shop = Current<LevelBuyBoostersWindow>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->counter->Text(), "x3");
    EXPECT_FALSE(bomb.IsChosen());
    runtime().RunFor(1);
    shop->buyButton->Click();
    // Read straight after the click with no frame run, so the purchase must reach the button at
    // once. The count is 0 + 3 = 3: being chosen takes nothing from the stock.
    EXPECT_TRUE(bomb.IsChosen());
    EXPECT_EQ(bomb._countText->Text(), "3");
}

TEST_F(StartLevelWindowTest, ACheckedButtonStaysUnlockedWhenItsBoosterTurnsUnlimited) {
    GiveBooster(BoosterName::STARTUP_BOMB, 0);
    // Checked by preselection before the unlimited time is added. The order matters: time added
    // first gives a forced button, as in the lamp's test.
    StartLevelWindow& window = Show("level_001_01", false, std::vector{BoosterName::STARTUP_BOMB});
    Velmoran::State::BoostersController::Instance()->AddUnlimitedTime(
        BoosterName::STARTUP_BOMB, Quenzal::State::Common::TimeDelta::FromMin(5));
    // Runs the setup again on buttons already in use, now with the unlimited time in force; the
    // earlier check wins, so the button is chosen without being locked.
    window._boostersSelectPanel->ConfigueBoostButtons(std::nullopt);
    EXPECT_TRUE(Button(window, BoosterName::STARTUP_BOMB).IsChosen());
    EXPECT_FALSE(Button(window, BoosterName::STARTUP_BOMB).IsForced());
}

TEST_F(StartLevelWindowTest, PlayStartsTheLevelWithTheChosenBoostersOrOffersLivesFirst) {
    GiveBooster(BoosterName::STARTUP_BOMB, 2);
    auto* levels = Velmoran::State::LevelController::Instance();

    // With no life left, play is refused, and the chosen bomb must be neither spent nor forgotten.
    SetLives(0);
    StartLevelWindow& window = Show("level_001_01");
    Button(window, BoosterName::STARTUP_BOMB).Object().GetComponent<Engine::Button>()->Click();
    window._okButton->Click();
    Frames(2);
    EXPECT_FALSE(levels->IsLevelActive());
    EXPECT_NE(Current<BuyLivesWindow>(), nullptr) << "no life: the lives are offered";

    // Under the lives window the start-level window takes no input.
    window._okButton->Click();
    EXPECT_FALSE(levels->IsLevelActive());
    // Both steps are needed: a life to pay with, and the lives window gone so that the start-level
    // window takes input again.
    Quenzal::State::LivesController::Instance()->ForceAddLive(1);
    WindowManager::Instance().CurrentWindow()->ForceHide();
    window._okButton->Click();
    ASSERT_TRUE(levels->IsLevelActive());
    EXPECT_EQ(levels->GetCurLevelInfo().Name, "level_001_01");
    EXPECT_THAT(levels->GetCurStartupBoosters(), ElementsAre(BoosterName::STARTUP_BOMB));
    // One life added and one spent makes 0, and the bomb's stock goes from 2 to 1, so the refused
    // presses cost nothing.
    EXPECT_EQ(Quenzal::State::LivesController::Instance()->Lives(), 0);
    EXPECT_EQ(Velmoran::State::BoostersController::Instance()->GetBoosterCount(BoosterName::STARTUP_BOMB), 1);
}

TEST_F(StartLevelWindowTest, ALevelTheDefinitionsLackIsLoggedAndNeitherShownNorStarted) {
    auto* window = Open<StartLevelWindow>();
    window->Show("no_such_level", {}, false, std::nullopt);
    EXPECT_EQ(ErrorsLogged("StartLevelWindow. Level 'no_such_level' not found!"), 1u);
    EXPECT_EQ(window->Controller()->State(), WindowState::Hidden);
    // Bypasses the button, since the window is hidden, and shows that starting checks the level on
    // its own.
    window->OnPlay();
    EXPECT_EQ(ErrorsLogged("StartLevelWindow. no_such_level not started"), 1u);
    EXPECT_FALSE(Velmoran::State::LevelController::Instance()->IsLevelActive());
    // Still full: no life is taken when the level is not found.
    EXPECT_EQ(Quenzal::State::LivesController::Instance()->Lives(), Quenzal::State::LivesController::MaxLives());
}

TEST_F(StartLevelWindowTest, ClosedOnTheMapTheWindowOnlyHidesAndRunsItsCallback) {
    int closed = 0;
    auto* window = Open<StartLevelWindow>();
    // The counter is captured by reference, so it must outlive the window's closing. Exactly 1 is
    // expected, so a callback run twice would fail as well.
    window->Show("level_001_01", [&] { ++closed; }, false, std::nullopt);
    runtime().RunFor(1);
    window->Controller()->Hide();
    runtime().RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoggedContaining("GoToScene sceneName: map_01"));
}

TEST_F(StartLevelWindowTest, TheRestartWindowClosedWithoutPlayingLeavesForTheMap) {
    StartLevelWindow& window = Show("level_001_01", true);
    EXPECT_TRUE(window.loseLiveImage->ActiveSelf());
    EXPECT_EQ(window._okButton->Object().GetComponentInChildren<Engine::Label>()->Text(), "Try again");
    runtime().RunFor(1);
    window.Controller()->Hide();
    runtime().RunFor(1);
    EXPECT_TRUE(LoggedContaining("GoToScene sceneName: map_01"));
}

TEST_F(StartLevelWindowTest, TheRestartWindowClosedByTheLevelsSceneChangeStaysForTheLevel) {
    StartLevelWindow& window = Show("level_001_01", true);
    // Play is pressed before the hide, and that order separates this from the test above: the
    // level's scene has been asked for, so hiding must not ask for the map.
    window._okButton->Click();
    EXPECT_TRUE(LoggedContaining("GoToScene sceneName: Match"));
    // The scene change hides every window.
    window.Controller()->ForceHide();
    EXPECT_FALSE(LoggedContaining("GoToScene sceneName: map_01"));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Which booster's lesson the window begins, by the introductions seen on
// the map once every level is won: the first whose introduction is done.
TEST_F(StartLevelWindowTest, TheWindowTeachesTheFirstBoosterWhoseIntroductionWasSeenOnce) {
    using Velmoran::Game::Tutorial::SelectPowerUpsTutorial;
    struct Case {
        const char* seen;  // the introduction already seen, none when empty
        std::optional<BoosterName> taught;
    };
    // Order matters, as seen introductions and finished lessons add up over the rows. In the third
    // row the bomb's introduction still counts as seen, but its lesson was finished in the second,
    // so the lamp is next.
    const Case cases[] = {
        {"", std::nullopt},
        {"intro_startup_bomb", BoosterName::STARTUP_BOMB},
        {"intro_startup_lamp", BoosterName::STARTUP_LAMP},
        {"", std::nullopt},  // the lamp's lesson is over; the rocket's introduction not seen
    };
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    Frames(150);
    auto& tutorials = *Velmoran::State::TutorialController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        // The first character is zero for an empty string, so rows without a name complete
        // nothing.
        if (*c.seen) tutorials.CompleteTutorial(c.seen);
        StartLevelWindow& window = Show("level_004_01");
        SelectPowerUpsTutorial* shown = nullptr;
        for (const auto& lesson : window._boostersSelectPanel->tutorials)
            if (lesson->IsShown()) shown = lesson.Get();
        // Past this line a lesson is shown exactly when the row names a booster, so *c.taught is
        // valid once the empty rows have been skipped.
        ASSERT_EQ(shown != nullptr, c.taught.has_value());
        if (!shown) {
            window.Controller()->Hide();
            Frames(30);
            continue;
        }
        SelectPowerUpsTutorial& lesson = *shown;
        EXPECT_EQ(lesson.openBooster, *c.taught);
        EXPECT_TRUE(Velmoran::State::BoostersController::Instance()->IsBoosterOpened(*c.taught));
        EXPECT_TRUE(Button(window, *c.taught).IsAvailable()) << "opened before the buttons are set";
        // Half a second on the overlay darkens the window; a tap before does nothing.
        EXPECT_FALSE(lesson.blackLayer->Object().ActiveSelf());
        lesson.OnPointerClick({});
        EXPECT_TRUE(lesson.IsShown());
        // 0.8 s carries the lesson past its half-second delay and leaves time for the overlay to
        // reach its full alpha.
        runtime().RunFor(0.8);
        EXPECT_TRUE(lesson.blackLayer->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(lesson.blackLayer->GetColor().a, SelectPowerUpsTutorial::BLACK_LAYER_ALPHA);
        EXPECT_EQ(lesson.highlight->Object().Parent(), &lesson.blackLayer->Object()) << "its button above the dark";
        EXPECT_FALSE(lesson.messageText->Text().empty());
        EXPECT_TRUE(lesson.tapToSkip->ActiveSelf());
        // The same tap that was ignored earlier now ends the lesson, gives the button back and
        // marks the tutorial finished, which the later rows rely on.
        lesson.OnPointerClick({});
        EXPECT_FALSE(lesson.blackLayer->Object().ActiveSelf());
        EXPECT_NE(lesson.highlight->Object().Parent(), &lesson.blackLayer->Object());
        EXPECT_TRUE(tutorials.IsTutorialFinished(lesson.tutorId));
        window.Controller()->Hide();
        Frames(30);
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// However the window goes while the bomb's lesson shows (closed, hidden at
// once for a scene change, or closed before the dark has come), the bomb's
// button is back in its row where it was, no tutorial is left running, and
// the next opening teaches the bomb again.
TEST_F(StartLevelWindowTest, ALessonLeftByItsWindowGivesItsButtonBackAndBeginsAgain) {
    using Velmoran::Game::Tutorial::SelectPowerUpsTutorial;
    struct Case {
        const char* name;
        double shownFor;  // seconds the lesson shows before the window goes
        bool atOnce;
    };
    // At 0.8 s the overlay is up and holds the button; at 0.2 s, under the half-second delay, it
    // is not there yet. Each way out has to undo whatever state was reached.
    const Case cases[] = {
        {"closed", 0.8, false},
        {"hidden at once", 0.8, true},
        {"closed before the dark", 0.2, false},
    };
    // All levels won and just the bomb's introduction seen makes the bomb's lesson the one due,
    // and it stays due as long as it is not finished.
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    auto& tutorials = *Velmoran::State::TutorialController::Instance();
    tutorials.CompleteTutorial("intro_startup_bomb");
    Frames(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevelWindow& window = Show("level_004_01");
        Engine::GameObject& bomb = Button(window, BoosterName::STARTUP_BOMB).Object();
        // Parent and position are noted before time runs on, while the button still stands in its
        // row; later the lesson moves it under the overlay.
        Engine::GameObject* row = bomb.Parent();
        const Engine::Vec3 place = bomb.LocalPosition();
        SelectPowerUpsTutorial& lesson = *window._boostersSelectPanel->tutorials.front();
        ASSERT_TRUE(lesson.IsShown());
        runtime().RunFor(c.shownFor);
        if (c.atOnce) {
            window.Controller()->ForceHide();
        } else {
            window.Controller()->Hide();
        }
        // Long enough for the closing to end and, in the 0.2 s case, to pass the moment the
        // overlay was due, so a delayed step left running would show up below.
        runtime().RunFor(1.5);
        ASSERT_EQ(window.Controller()->State(), WindowState::Hidden);
        EXPECT_FALSE(lesson.IsShown());
        EXPECT_EQ(bomb.Parent(), row);
        EXPECT_EQ(bomb.LocalPosition().x, place.x);
        EXPECT_EQ(bomb.LocalPosition().y, place.y);
        EXPECT_FALSE(lesson.blackLayer->Object().ActiveSelf());
        EXPECT_FALSE(lesson.tapToSkip->ActiveSelf());
        EXPECT_FALSE(tutorials.IsTutorialActive()) << tutorials.CurTutorialName();
        // Leaving the window is not skipping: a lesson marked finished here would not begin at the
        // next opening.
        EXPECT_FALSE(tutorials.IsTutorialFinished(lesson.tutorId));
        StartLevelWindow& again = Show("level_004_01");
        SelectPowerUpsTutorial& next = *again._boostersSelectPanel->tutorials.front();
        EXPECT_TRUE(next.IsShown()) << "taught again";
        runtime().RunFor(0.8);
        // The button is under the overlay again, so the lesson has really run as far as the dark
        // and not just reported itself shown.
        EXPECT_EQ(Button(again, BoosterName::STARTUP_BOMB).Object().Parent(), &next.blackLayer->Object());
        // This lesson is left unfinished too, which keeps it due for the next case.
        again.Controller()->Hide();
        runtime().RunFor(1.5);
    }
    // Once skipped it is over for good.
    Show("level_004_01");
    SelectPowerUpsTutorial& lesson = *Current<StartLevelWindow>()->_boostersSelectPanel->tutorials.front();
    runtime().RunFor(0.8);
    // A tap once the dark has come finishes the lesson, which none of the closings above did.
    lesson.OnPointerClick({});
    EXPECT_TRUE(tutorials.IsTutorialFinished(lesson.tutorId));
    EXPECT_FALSE(tutorials.IsTutorialActive());
}

}  // namespace
}  // namespace Testing
