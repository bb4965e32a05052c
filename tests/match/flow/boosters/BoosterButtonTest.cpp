/*
 * Taps booster buttons on a running level and checks what they draw, report and hide. The look
 * rule is tried alone from a table; the other tests call Start first, then put the stock in place
 * and create buttons under the running starter's object. A RecordingButtonView keeps the latest
 * look and logs the other calls, while the fixture collects clicks through a subscription. The
 * stock is the shared BoostersController instance, so a change made there reaches buttons that are
 * already on screen.
 */
#include "match/flow/boosters/BoosterButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "state/boosters/BoostersController.h"
#include "common/TimeDelta.h"
#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

using ::testing::ElementsAre;
using Velmoran::Game::Match::BoosterButton;
using Velmoran::Game::Match::BoosterButtonLook;
using Velmoran::Game::Match::IBoosterButtonView;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;

// Fields a row leaves out keep their defaults, so each row also checks what must stay hidden. A
// number needs an opened booster with counted stock, and a plus needs an opened booster with none.
// A locked booster held twice shows its unlocked picture but no plate or number, and an unlimited
// one shows the free plate whether it is opened or not.
TEST(BoosterButtonLook, FollowsTheStockTheOpeningAndTheUnlimitedPeriod) {
    struct Case {
        const char* state;
        bool opened;
        int count;
        bool unlimited;
        BoosterButtonLook look;
    };
    const Case cases[] = {
        {"opened with stock", true, 3, false, {.unlockedPicture = true, .plate = true, .number = 3}},
        {"opened and empty", true, 0, false, {.unlockedPicture = true, .plate = true, .plus = true}},
        {"opened unlimited", true, BoostersController::UNLIMITED_COUNT, true,
         {.unlockedPicture = true, .plate = true, .freePlate = true}},
        {"locked yet held", false, 2, false, {.unlockedPicture = true}},
        {"locked and empty", false, 0, false, {}},
        {"locked unlimited", false, BoostersController::UNLIMITED_COUNT, true,
         {.unlockedPicture = true, .freePlate = true}},
    };
    // The state text is appended to a failure, which is how the failing row is told apart.
    for (const Case& c : cases)
        EXPECT_EQ(BoosterButton::LookOf(c.opened, c.count, c.unlimited), c.look) << c.state;
}

// Looks are kept apart from the log, so redraws never disturb the exact call lists the tests
// compare.
class RecordingButtonView final : public IBoosterButtonView {
public:
    // Each look replaces the one before it; a test sees only the state drawn last.
    void ShowLook(const BoosterButtonLook& shown) override { look = shown; }
    void SetVisible(bool) override {}
    void PlayHintPulse() override { lines.push_back("pulse"); }
    void StopHintPulse() override { lines.push_back("pulse stops"); }
    void OpenBuyWindow(BoosterName) override { lines.push_back("buy window"); }
    void ShowLockedWarning() override { lines.push_back("locked warning"); }

    BoosterButtonLook look;
    std::vector<std::string> lines;
};

// Buttons on a running level, with the player's stock as each test sets it.
class BoosterButtonTest : public LevelTest {
protected:
    // Start must have run, since starter() supplies both the parent object and the level the
    // button is configured with. The view is kept by the caller and has to stay alive as long as
    // the button may draw.
    BoosterButton& Button(BoosterName name, RecordingButtonView& view) {
        // On the level's screen, which the level scene owns.
        auto& button = Engine::GameObject::Create("booster", &starter().Object())->AddComponent<BoosterButton>();
        button.Configure(name, view, starter());
        button.Subscribe([this](BoosterButton& clicked) { clicks.push_back(clicked.Name()); });
        Frames(1);  // its start step
        return button;
    }
    static BoostersController& Stock() { return *BoostersController::Instance(); }
    // AddBooster takes a difference, so the wanted count is reached by adding count minus the
    // present stock: with 5 held and 2 wanted it adds -3. Passing open as false skips the opening,
    // which gives a booster that is held yet locked.
    static void Give(BoosterName name, int count, bool open = true) {
        if (open) Stock().TryOpenBooster(name);
        Stock().AddBooster(name, count - Stock().GetBoosterCount(name));
    }

    // No three equal letters stand in a line, so nothing matches before a booster is used. Rows
    // are written top first: Cell(0, 1) is the A at the left of the second row from the bottom.
    const Grid board = {"CDEBC",
                        "DEBCD",
                        "EBCDE",
                        "AADEB",
                        "BCABC"};
    std::vector<BoosterName> clicks;
    RecordingButtonView view;
};

// The open window is checked before anything else in a tap, so the hint keeps running and no click
// is sent. Once the window is closed the same tap does both, which shows that the window alone
// held it back.
TEST_F(BoosterButtonTest, ATapWhileAWindowIsOpenDoesNothingNotEvenStopThePulse) {
    Start(board);
    Give(BoosterName::WITCH_HAT, 2);
    BoosterButton& button = Button(BoosterName::WITCH_HAT, view);
    button.ShowHint();
    windows->open = true;

    button.Tap();

    EXPECT_TRUE(button.IsHinting());
    EXPECT_TRUE(clicks.empty());
    windows->open = false;
    button.Tap();
    EXPECT_FALSE(button.IsHinting());
    EXPECT_THAT(clicks, ElementsAre(BoosterName::WITCH_HAT));
}

// Both taps log "pulse stops" although no hint was shown: the tap stops the pulse first and only
// then decides between click, shop and warning.
TEST_F(BoosterButtonTest, AnEmptyStockOpensTheShopAndALockedBoosterWarnsNeitherClicks) {
    Start(board);
    Give(BoosterName::MAGIC_WAND, 0);
    // Two are held here, so the warning can come only from the lock and not from an empty stock.
    Give(BoosterName::WITCH_POTION, 2, false);
    RecordingButtonView lockedView;
    BoosterButton& empty = Button(BoosterName::MAGIC_WAND, view);
    BoosterButton& locked = Button(BoosterName::WITCH_POTION, lockedView);

    empty.Tap();
    locked.Tap();

    EXPECT_TRUE(clicks.empty());
    EXPECT_THAT(view.lines, ElementsAre("pulse stops", "buy window"));
    EXPECT_THAT(lockedView.lines, ElementsAre("pulse stops", "locked warning"));
    EXPECT_TRUE(view.look.plus);
    EXPECT_EQ(lockedView.look, (BoosterButtonLook{.unlockedPicture = true}));
}

// The hat starts with 1 and gains an hour of unlimited use, so its number gives way to the free
// plate. The wand goes from 4 to 5. Both views are read after both changes, without a frame in
// between, so the redraw must happen within the calls themselves.
TEST_F(BoosterButtonTest, AnUnlimitedBoosterClicksAndAnyCountChangeRedrawsEveryButton) {
    Start(board);
    Give(BoosterName::WITCH_HAT, 1);
    Give(BoosterName::MAGIC_WAND, 4);
    RecordingButtonView wandView;
    BoosterButton& hat = Button(BoosterName::WITCH_HAT, view);
    Button(BoosterName::MAGIC_WAND, wandView);
    EXPECT_EQ(wandView.look.number, 4);

    Stock().AddUnlimitedTime(BoosterName::WITCH_HAT, Quenzal::State::Common::TimeDelta::FromHours(1));
    Stock().AddBooster(BoosterName::MAGIC_WAND, 1);

    EXPECT_EQ(view.look.number, std::nullopt);
    EXPECT_TRUE(view.look.freePlate);
    EXPECT_EQ(wandView.look.number, 5);
    hat.Tap();
    EXPECT_THAT(clicks, ElementsAre(BoosterName::WITCH_HAT));
}

TEST_F(BoosterButtonTest, ButtonsAreFoundByBoosterWhileEnabledAndATutorialCanHideTheCounter) {
    Start(board);
    Give(BoosterName::WITCH_HAT, 2);
    BoosterButton& hat = Button(BoosterName::WITCH_HAT, view);
    EXPECT_EQ(BoosterButton::TryFind(BoosterName::WITCH_HAT), &hat);
    EXPECT_EQ(BoosterButton::TryFind(BoosterName::MAGIC_WAND), nullptr);

    // Hiding the counter puts the free plate in its place at once, although the hat has a counted
    // stock of 2 and no unlimited time.
    hat.SetCounterVisible(false);
    EXPECT_FALSE(view.look.counter);
    EXPECT_TRUE(view.look.freePlate);
    // The count change redraws the look from the stock: the counter stays hidden because the
    // button remembers the setting, but the free plate goes, as 3 is an ordinary count.
    Stock().AddBooster(BoosterName::WITCH_HAT, 1);
    EXPECT_FALSE(view.look.counter);
    EXPECT_FALSE(view.look.freePlate);
    hat.SetCounterVisible(true);
    EXPECT_TRUE(view.look.counter);

    // A disabled button leaves the lookup, so TryFind gives null although the button object still
    // exists.
    hat.SetEnabled(false);
    EXPECT_EQ(BoosterButton::TryFind(BoosterName::WITCH_HAT), nullptr);
}

TEST_F(BoosterButtonTest, AButtonArmsItsBoosterHidesWhileArmedAndTheBoardTapAppliesIt) {
    Start(board, {{"A", 10}});
    Give(BoosterName::WITCH_POTION, 1);
    BoosterButton& potion = Button(BoosterName::WITCH_POTION, view);
    // Init connects the button to the level's boosters; its clicks then arm and disarm the
    // booster.
    starter().Boosters()->Init({&potion});

    potion.Tap();
    ASSERT_TRUE(starter().HasArmedBooster());
    EXPECT_FALSE(potion.IsVisible());
    potion.Tap();  // hidden: no tap reaches it
    // A second click on an armed booster's button would disarm it, so a booster still armed here
    // proves that the hidden button sent none.
    EXPECT_TRUE(starter().HasArmedBooster());

    // The potion hits just the tapped cell, the A at column 0, row 1. Settle lets the move run out
    // before the stock, now 1 - 1 = 0, and the returned button are checked.
    starter().ApplyArmedBooster(Cell(0, 1));
    Settle();
    EXPECT_TRUE(potion.IsVisible());
    EXPECT_EQ(Stock().GetBoosterCount(BoosterName::WITCH_POTION), 0);
    EXPECT_TRUE(view.look.plus);
}

}  // namespace
}  // namespace FlowTesting
