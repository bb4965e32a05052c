/*
 * Plays the windows around the end of a level against a fake level: buying moves, giving up, the
 * last-life offer, restarting and winning. FakeLevel stands in the ILevelFlow outlet, tells the
 * windows which goals are left and records purchases and restarts, so a test clicks a button and
 * reads those records. Video, win streak and analytics are faked through outlets in the same way.
 * Windows get simulated time to appear before they are clicked, and their state right after a
 * click is read before more time runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EnumHelpers.h"
#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "state/DefsController.h"
#include "state/balance/BalanceController.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/links/IAnalytics.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/WinStreakWindow.h"
#include "windows/ILevelFlow.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/LevelLastLiveWindow.h"
#include "windows/LevelWinWindow.h"
#include "windows/RewardCountText.h"
#include "windows/RewardedVideo.h"
#include "windows/DailyTaskGoalSprites.h"
#include "windows/rewards/RewardIconsConfig.h"
#include "windows/StartLevelWindow.h"
#include "windows/links/LevelWindows.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::Game::Match::PowerupKind;
using Velmoran::State::BoosterName;
using Velmoran::State::Outlet;
using ::testing::ElementsAre;
using Boosters = std::optional<std::vector<BoosterName>>;

// The running level as the windows see it: its goals, and what they ask of it.
struct FakeLevel : ILevelFlow {
    std::vector<Goal> Goals() const override { return goals; }
    void OnSuccessBuyMoves(int moves, int price, const std::vector<PowerupKind>& powerups) override {
        bought.push_back({moves, price, powerups});
    }
    // An empty optional records a restart asked for without boosters, which stays distinct from a
    // restart with a list.
    void ShowRestartLevelWindow(const Boosters& boosters) override { restarts.push_back(boosters); }

    struct Purchase {
        int moves, price;
        std::vector<PowerupKind> powerups;
        // Compares moves, price and powerups together, so one matcher can check a whole purchase.
        bool operator==(const Purchase&) const = default;
    };
    // Two goals, one with three apples left and one with nothing left, so two of the window's goal
    // pictures are in use.
    std::vector<Goal> goals = {{"apple", 3, false}, {"yarn", 0, true}};
    std::vector<Purchase> bought;
    std::vector<Boosters> restarts;
};

struct FakeStreak : IWinStreakTier {
    int CurrentTier() const override { return tier; }
    int tier = 0;
};

class LevelFlowWindowsTest : public LevelWindowsTest {
protected:
    LevelFlowWindowsTest() {
        // The fake level in place of the running level's flow.
        Outlet<ILevelFlow>::Set(nullptr);
        Outlet<ILevelFlow>::Set(&level);
        // Enough for the longest series of purchases below, 900 + 1280 + 2800 + 2800 = 7780. The
        // win tests also count up from or to this balance.
        Velmoran::State::BalanceController::Instance()->SetHardCurrency(10000);
        // A new level starts at the first purchase step.
        Quenzal::Events::EventManager::Fire(Tovask::Events::Level_Started{});
    }
    ~LevelFlowWindowsTest() override {
        // This runs while the fake level still exists, so the outlet is emptied before its object
        // is destroyed.
        Outlet<ILevelFlow>::Set(nullptr);
        Outlet<IRewardedVideo>::Set(nullptr);
        Outlet<IWinStreakTier>::Set(nullptr);
    }

    // Opens the window with the fixture's stats and the fake level's present goals, so a test that
    // needs other values must set them first.
    LevelAddMovesWindow& OpenAddMoves() {
        GameLevelWindows().ShowAddMoves(stats);
        Frames(2);
        auto* window = Current<LevelAddMovesWindow>();
        EXPECT_NE(window, nullptr);
        runtime().RunFor(1);
        return *window;
    }
    // The daily tasks run once this level is won.
    static void WinTheDailyTasksLevel() {
        // The win is handed straight to the progress controller, so no level has to be played. The
        // assertion at the end fails if it did not switch the daily tasks on.
        const std::string id = "level_004_01";
        Velmoran::State::LevelResultInfo won{.Id = id, .IsQuit = false, .GoalsPercentage = 1, .AttemptStats = nullptr};
        Velmoran::State::ProgressController::Instance()->OnLevelEnded(
            won, *Velmoran::State::DefsController::Instance()->GetLevelInfoById(id));
        ASSERT_TRUE(Velmoran::State::DailyTasksController::Instance()->IsActive());
    }
    // Holds while the window plays its disappearance, so ask right after the click and before
    // running more time.
    static bool Hiding(GameWindow<LevelAddMovesWindow>& window) {
        return window.Controller()->State() == WindowState::Disapper;
    }

    FakeLevel level;
    // Both the out-of-moves and the win window are shown with these stats; tests edit them before
    // opening.
    Velmoran::State::LevelAttemptStats stats{"level_001_01", 1, 20};
};

TEST_F(LevelFlowWindowsTest, EachPurchaseInALevelCostsMoreAndBringsMorePowerupsUpToTheLastStep) {
    // The fourth row repeats the third because the steps end there. No level starts in between and
    // the fake only records, so each click has to move the step on by itself.
    const FakeLevel::Purchase expected[] = {
        {5, 900, {}},
        {5, 1280, {PowerupKind::BOMB, PowerupKind::ROCKET_H}},
        {5, 2800, {PowerupKind::LAMP}},
        {5, 2800, {PowerupKind::LAMP}},
    };
    for (const auto& purchase : expected) {
        LevelAddMovesWindow& window = OpenAddMoves();
        EXPECT_EQ(window.priceText->Text(), std::to_string(purchase.price));
        window.buyButton->Click();
        EXPECT_TRUE(Hiding(window));
        runtime().RunFor(1);
    }
    EXPECT_THAT(level.bought, ElementsAre(expected[0], expected[1], expected[2], expected[3]));
}

TEST_F(LevelFlowWindowsTest, WithoutEnoughGoldNothingIsBoughtAndTheWindowStays) {
    // One gold below the first step's price of 900.
    Velmoran::State::BalanceController::Instance()->SetHardCurrency(899);
    LevelAddMovesWindow& window = OpenAddMoves();
    window.buyButton->Click();
    EXPECT_TRUE(level.bought.empty());
    EXPECT_EQ(window.Controller()->State(), WindowState::Shown);
    EXPECT_EQ(window.Price(), 900) << "the step stays for the next try";
}

TEST_F(LevelFlowWindowsTest, TheGoalsShowWhatIsLeftAndTooManyGoalsAreLogged) {
    LevelAddMovesWindow& window = OpenAddMoves();
    EXPECT_TRUE(window.goalsImages[0]->Object().ActiveSelf());
    EXPECT_TRUE(window.goalsImages[1]->Object().ActiveSelf());
    EXPECT_FALSE(window.goalsImages[2]->Object().ActiveSelf());
    // The level's item icons are not loaded here: each missing one is named.
    EXPECT_EQ(ErrorsLogged("key apple not found in itemsIcons dict"), 1u);

    // Five goals against four pictures. Showing the open window again makes it read the goals
    // afresh, so the new list takes effect without reopening.
    level.goals.assign(5, {"apple", 1, false});
    window.Show(stats);
    EXPECT_EQ(ErrorsLogged("Not enought goalsImages (4) needs (5)"), 1u);
}

TEST_F(LevelFlowWindowsTest, GivingUpLeadsToTheLastLifeWindowOnlyOnTheLastLifeWithAStartupBoosterOpened) {
    struct Case {
        int lives;
        bool boosterOpened;
        bool lastLife;
    };
    // The booster once opened stays so for the cases after it.
    for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{1, true, true}}) {
        SCOPED_TRACE(std::to_string(c.lives) + (c.boosterOpened ? " lives, a booster" : " lives, no booster"));
        // Lives are refilled first so that each case sets its count from the same starting point,
        // whatever the case before left.
        Quenzal::State::LivesController::Instance()->RestoreAllLives();
        SetLives(c.lives);
        if (c.boosterOpened) GiveBooster(BoosterName::STARTUP_BOMB, 1);
        // Cleared for each case, so the count below belongs to this case alone.
        level.restarts.clear();
        LevelAddMovesWindow& window = OpenAddMoves();
        window.closeButton->Click();
        EXPECT_TRUE(Hiding(window)) << "nothing to lose: the first close gives up";
        Frames(3);
        EXPECT_EQ(Current<LevelLastLiveWindow>() != nullptr, c.lastLife);
        // Each case ends in exactly one of two ways. One life without a booster and two lives with
        // one both ask the level for a restart; one life with a booster opens the last-life window
        // and asks for nothing yet.
        EXPECT_EQ(level.restarts.size(), c.lastLife ? 0u : 1u);
        runtime().RunFor(1);
        if (auto* lastLife = Current<LevelLastLiveWindow>()) lastLife->Controller()->ForceHide();
    }
}

TEST_F(LevelFlowWindowsTest, TheFirstCloseShowsWhatGivingUpLosesAndTheSecondGivesUp) {
    // Today's first daily task asks for apples.
    WinTheDailyTasksLevel();
    FakeStreak streak;
    streak.tier = 2;
    Outlet<IWinStreakTier>::Set(nullptr);
    Outlet<IWinStreakTier>::Set(&streak);
    // Four apples count towards the daily goal without completing it, which selects the row of
    // icons rather than the panel of a nearly finished task.
    stats.AddMatchedItem("apple", 4);
    LevelAddMovesWindow& window = OpenAddMoves();
    MissBonusesPanel& panel = *window.missBonusesPanel;
    EXPECT_FALSE(panel.Object().ActiveSelf());

    // With a streak and matched items at stake, the first close only unfolds the panel; the window
    // stays Shown and the level is asked for nothing until the second.
    window.closeButton->Click();
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_FALSE(panel.almostCompletedTask->Object().ActiveSelf()) << "four apples complete no goal";
    EXPECT_EQ(panel.streakIcon->Sprite(), "ui/win_streak_2");
    EXPECT_EQ(panel.dailyIcons[0].counter->Text(), "x4");
    EXPECT_EQ(panel.dailyIcons[0].icon->Sprite(), DailyTaskGoalSprites().at("apple"));
    // Only apples were matched, so the second daily icon has nothing to show.
    EXPECT_FALSE(panel.dailyIcons[1].icon->Object().ActiveSelf());
    EXPECT_EQ(window.Controller()->State(), WindowState::Shown);
    EXPECT_TRUE(level.restarts.empty());

    window.closeButton->Click();
    EXPECT_TRUE(Hiding(window));
    ASSERT_EQ(level.restarts.size(), 1u);
    EXPECT_EQ(level.restarts[0], std::nullopt);
}

// Today's first daily task, whose first goal an earlier win brought one of
// and the attempt would bring the rest of.
const Velmoran::State::DailyTaskInfo& AttemptCompletingADailyGoal(Velmoran::State::LevelAttemptStats& stats) {
    // The daily tasks must already be active, or there is no current task to read;
    // WinTheDailyTasksLevel comes first.
    auto* daily = Velmoran::State::DailyTasksController::Instance();
    const Velmoran::State::DailyTaskInfo* task = nullptr;
    EXPECT_TRUE(daily->TryGetCurTaskInfo(task));
    const auto& goal = task->Goals.at(0);
    // The goal is split over two attempts: one item is saved as earlier progress and the rest goes
    // into the caller's stats. A goal of 20 would get 1 here and 19 there, so the current attempt
    // completes it only together with what was saved.
    Velmoran::State::LevelAttemptStats earlier{"level_001_01", 1, 20};
    earlier.AddMatchedItem(goal.Name, 1);
    daily->SetLevelProgress(earlier);
    stats.AddMatchedItem(goal.Name, Velmoran::State::DailyTasksController::GetGoalCount(goal) - 1);
    return *task;
}

TEST_F(LevelFlowWindowsTest, AnAttemptThatWouldCompleteADailyGoalShowsThatTaskInsteadOfTheIcons) {
    WinTheDailyTasksLevel();
    const auto* task = &AttemptCompletingADailyGoal(stats);
    const auto& goal = task->Goals.at(0);
    const int needed = Velmoran::State::DailyTasksController::GetGoalCount(goal);
    LevelAddMovesWindow& window = OpenAddMoves();
    window.closeButton->Click();
    MissBonusesPanel& panel = *window.missBonusesPanel;
    ASSERT_TRUE(panel.almostCompletedTask->Object().ActiveSelf());
    EXPECT_FALSE(panel.iconsParent->ActiveSelf());
    // Progress is shown as if the attempt already counted: the saved item plus the attempt's own
    // make the full amount, so both numbers are equal.
    EXPECT_EQ(panel.almostCompletedTask->progress->Text(), std::to_string(needed) + "/" + std::to_string(needed));
    EXPECT_EQ(panel.almostCompletedTask->dailyItemImage->Sprite(), DailyTaskGoalSprites().at(goal.Name));
    // Today's task may carry several rewards; only a single one has one count and one picture to
    // compare.
    if (task->RewardPack.Rewards.size() == 1) {
        const auto& reward = task->RewardPack.Rewards[0];
        EXPECT_EQ(panel.almostCompletedTask->count->Text(), RewardCountText(reward.RewardType, reward.Count));
        EXPECT_EQ(panel.almostCompletedTask->rewardImage->Sprite(),
                  (*Velmoran::Game::MakeRewardIconsConfig())[reward.RewardType]);
    }
    EXPECT_EQ(ErrorsLogged("can't find"), 0u);
}

// Catalogues without the pictures: each missing one is logged by its id.
TEST_F(LevelFlowWindowsTest, TheDailyTasksMissingPicturesAreLogged) {
    WinTheDailyTasksLevel();
    const auto& task = AttemptCompletingADailyGoal(stats);
    LevelAddMovesWindow& window = OpenAddMoves();
    MissDailyTaskPanel& panel = *window.missBonusesPanel->almostCompletedTask;
    // The catalogues are swapped after the window opens and before the click, because the pictures
    // are looked up when the panel unfolds. One is empty and the other null, and both have to end
    // in a logged error.
    panel.dailyItemIcons = std::make_shared<const Velmoran::Game::IconsConfig>(
        "Empty", std::vector<Velmoran::Game::IconsConfig::IconData>{});
    panel.rewardIcons = nullptr;
    window.closeButton->Click();
    ASSERT_TRUE(panel.Object().ActiveSelf());
    // The error names the item's id in lower case, so the goal's name is lowered to match.
    EXPECT_EQ(ErrorsLogged("MissDailyTaskPanel can't find dialy item icon with id " + LowerCase(task.Goals.at(0).Name)),
              1u);
    if (task.RewardPack.Rewards.size() == 1) {
        EXPECT_EQ(ErrorsLogged("MissDailyTaskPanel can't find reward icon with id " +
                               std::string(Quenzal::Utils::EnumName(task.RewardPack.Rewards[0].RewardType))),
                  1u);
    }
}

TEST_F(LevelFlowWindowsTest, RewardCountsShowAsTheirKindAsks) {
    using Velmoran::Game::Rewards::RewardType;
    // The kind picks the form: a plus for currency, an x for boosters, and hours or minutes for
    // rewards that last a time.
    EXPECT_EQ(RewardCountText(RewardType::CURRENCY, 50), "+50");
    EXPECT_EQ(RewardCountText(RewardType::WITCH_HAT, 2), "x2");
    EXPECT_EQ(RewardCountText(RewardType::UNLIMITED_LIVES, 3), "3 h");
    EXPECT_EQ(RewardCountText(RewardType::UNLIMITED_BOMBS_MINUTES, 15), "15 min");
}

TEST_F(LevelFlowWindowsTest, TheVideoButtonShowsOnlyWithAVideoAndARewardedOneAddsThreeFreeMoves) {
    EXPECT_FALSE(OpenAddMoves().videoButton->Object().ActiveSelf()) << "no ad service: no video";
    // Whether the button shows is settled as the window opens, so this one is closed and another
    // opened once the outlet holds a video.
    Current<LevelAddMovesWindow>()->Controller()->ForceHide();

    FakeVideo video;
    Outlet<IRewardedVideo>::Set(&video);
    video.rewards = false;
    LevelAddMovesWindow& window = OpenAddMoves();
    ASSERT_TRUE(window.videoButton->Object().ActiveSelf());
    window.videoButton->Click();
    EXPECT_TRUE(level.bought.empty()) << "a video not watched to its end gives nothing";
    video.rewards = true;
    // The same window is clicked again, so an unrewarded video must leave it open with its button
    // working. Both showings are recorded, but only the second brings a purchase, of 3 moves at
    // price 0 without powerups.
    window.videoButton->Click();
    EXPECT_THAT(video.shown, ElementsAre(AdType::ADD_MOVES, AdType::ADD_MOVES));
    EXPECT_THAT(level.bought, ElementsAre(FakeLevel::Purchase{3, 0, {}}));
    EXPECT_TRUE(Hiding(window));
}

TEST_F(LevelFlowWindowsTest, TheLastLifeWindowProposesAStockedBoosterFirstInItsOrder) {
    // Each case opens more boosters, with their stock.
    struct Case {
        std::vector<std::pair<BoosterName, int>> opens;
        std::optional<BoosterName> proposed;
    };
    // Boosters stay opened from case to case. With bomb and lamp both at zero the lamp is
    // proposed; once two rockets are added the rocket wins, being the only one in stock.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{BoosterName::STARTUP_BOMB, 0}, {BoosterName::STARTUP_LAMP, 0}}, BoosterName::STARTUP_LAMP},
        {{{BoosterName::STARTUP_ROCKET, 2}}, BoosterName::STARTUP_ROCKET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed ? Quenzal::Utils::EnumToString(*c.proposed) : "none");
        for (const auto& [name, count] : c.opens) GiveBooster(name, count);
        auto* window = Open<LevelLastLiveWindow>();
        window->Show();
        EXPECT_EQ(window->Boost(), c.proposed);
        if (c.proposed) {
            EXPECT_EQ(window->useDescription->Id, "level/boosters/" +
                                                      Tovask::Helpers::EnumHelpers::ToLower(*c.proposed) +
                                                      "/use_description");
        }
        // Closed at once, so that the next case opens a window of its own.
        window->Controller()->ForceHide();
    }
    // Only the first case, with no booster opened, has nothing to propose, hence a single error.
    EXPECT_EQ(ErrorsLogged("LevelLastLiveWindow opened statup booster not found."), 1u);
}

TEST_F(LevelFlowWindowsTest, TheLastLifeWindowRestartsWithItsBoosterWhenInStockAndWithoutOnClose) {
    GiveBooster(BoosterName::STARTUP_ROCKET, 1);
    // The lamp is opened but out of stock, so the rocket is the one proposed.
    GiveBooster(BoosterName::STARTUP_LAMP, 0);
    auto* window = Open<LevelLastLiveWindow>();
    window->Show();
    runtime().RunFor(1);
    window->mainButton->Click();
    runtime().RunFor(1);
    // The same window is shown a second time, so both ways out are tried in turn and recorded in
    // that order.
    window->Show();
    runtime().RunFor(1);
    window->closeButton->Click();
    // The main button restarts with the proposed rocket; closing restarts with no boosters at all,
    // even though one was proposed.
    EXPECT_THAT(level.restarts, ElementsAre(Boosters{{BoosterName::STARTUP_ROCKET}}, std::nullopt));
}

TEST_F(LevelFlowWindowsTest, TheRestartOpensTheStartLevelWindowWithTheBoostersChosen) {
    // The bomb is opened with none in stock, and the start window must still keep it chosen.
    GiveBooster(BoosterName::STARTUP_BOMB, 0);
    GameLevelWindows().ShowRestartLevel("level_002_01", {BoosterName::STARTUP_BOMB});
    auto* window = Current<StartLevelWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsRestart());
    EXPECT_EQ(window->StartLevelId(), "level_002_01");
    EXPECT_THAT(window->_boostersSelectPanel->GetChosenBoosters(), ElementsAre(BoosterName::STARTUP_BOMB));
}

TEST_F(LevelFlowWindowsTest, TheDialsTapOpensTheWinStreakWindow) {
    GameLevelWindows().ShowWinStreak();
    Frames(2);
    EXPECT_NE(Current<WinStreakWindow>(), nullptr);
}

// An empty booster's button in the level asks for its shop.
TEST_F(LevelFlowWindowsTest, TheBoosterShopOpensForTheBoosterAskedFor) {
    GameLevelWindows().ShowBuyBooster(BoosterName::WITCH_POTION);
    Frames(2);
    auto* window = Current<LevelBuyBoostersWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->image->Sprite(), "boosters/witch_potion");
}

TEST_F(LevelFlowWindowsTest, TheWinWindowCountsFromTheOldBalancesFliesTheStarAndReturnsToTheMap) {
    auto* progress = Velmoran::State::ProgressController::Instance();
    // The controllers already hold the balances after the win, 3 stars here and 10000 gold from
    // the fixture. The window is given the old ones, 9000 and 2, and has to start from those.
    progress->SetStars(3);
    GameLevelWindows().ShowLevelWin(stats, Velmoran::State::Common::PriceInfo::FromHardCurrency(9000), 2);
    auto* window = Current<LevelWinWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->userGoldBalance->valueText->Text(), "9000");
    EXPECT_EQ(window->userStarsBalance->valueText->Text(), "2");
    EXPECT_FALSE(window->ShowsRepeatableReward());
    EXPECT_FALSE(window->piggyBankAnim->Object().ActiveSelf()) << "the bank is off";
    auto& buttons = *window->greenButton;
    EXPECT_TRUE(buttons.standartGetButgton->Object().ActiveSelf());
    EXPECT_FALSE(buttons.x2Button->Object().ActiveSelf()) << "no video to double with";
    runtime().RunFor(1);
    EXPECT_EQ(buttons.canvasGroup->Alpha(), 1);

    buttons.standartGetButgton->Click();
    // The template's star and coin and the piggy bank's coins, and the star that flies.
    EXPECT_EQ(window->Object().GetComponentsInChildren<FlyingIcon>().size(), 3u + window->piggyBankAnim->Coins.size());
    runtime().RunFor(0.2);
    EXPECT_EQ(buttons.canvasGroup->Alpha(), 0) << "the buttons faded out";
    runtime().RunFor(2.7);
    // The click is 0.2 + 2.7 = 2.9 s ago and the map has not been asked for; at 3.1 s it has. The
    // two checks bracket the delay, and both balances must have finished counting within it.
    EXPECT_FALSE(LoggedContaining("GoToScene sceneName: map_01"));
    EXPECT_EQ(window->userGoldBalance->valueText->Text(), "10000");
    EXPECT_EQ(window->userStarsBalance->valueText->Text(), "3") << "counted up when the star landed";
    runtime().RunFor(0.2);
    EXPECT_TRUE(LoggedContaining("GoToScene sceneName: map_01"));
}

TEST_F(LevelFlowWindowsTest, ARepeatedWinFliesNoStar) {
    // Set before the window is shown, because the win screen chooses its form from the stats as it
    // opens.
    stats.Repeated = true;
    GameLevelWindows().ShowLevelWin(stats, Velmoran::State::Common::PriceInfo::FromHardCurrency(10000), 2);
    auto* window = Current<LevelWinWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ShowsRepeatableReward());
    EXPECT_FALSE(window->mainStarTransform->ActiveSelf());
    runtime().RunFor(1);
    window->greenButton->standartGetButgton->Click();
    runtime().RunFor(2.5);
    // The star count stays at the value the window was given, as no star arrives to raise it.
    EXPECT_EQ(window->userStarsBalance->valueText->Text(), "2");
    // Only the window's own flying pictures, none flown from them.
    EXPECT_EQ(window->Object().GetComponentsInChildren<FlyingIcon>().size(), 2u + window->piggyBankAnim->Coins.size());
}

// The balance the last gold flow was reported with.
struct GoldFlowBalance : Velmoran::State::IAnalytics {
    GoldFlowBalance() { Outlet<Velmoran::State::IAnalytics>::Set(this); }
    ~GoldFlowBalance() override { Outlet<Velmoran::State::IAnalytics>::Set(nullptr); }
    // The arguments are ignored; what matters is the balance at the moment of the report, which
    // tells whether the gold was credited before it or after.
    void GoldFlow(int, std::string_view) override {
        seen = Velmoran::State::BalanceController::Instance()->GetHardCurrency();
    }
    // No balance is negative, so -1 means that nothing was reported.
    int seen = -1;
};

TEST_F(LevelFlowWindowsTest, TheWinShowsTheLevelsGoldAndARewardedVideoPaysItOnceMore) {
    FakeVideo video;
    Outlet<IRewardedVideo>::Set(&video);
    const GoldFlowBalance flow;
    auto& balance = *Velmoran::State::BalanceController::Instance();
    GameLevelWindows().ShowLevelWin(stats, balance.GetBalance(), 2);
    auto* window = Current<LevelWinWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->goldCountText->Text(), "+30") << "a first win of a normal level";
    auto& buttons = *window->greenButton;
    EXPECT_TRUE(buttons.x2Button->Object().ActiveSelf());
    EXPECT_TRUE(buttons.getButton->Object().ActiveSelf());
    EXPECT_FALSE(buttons.standartGetButgton->Object().ActiveSelf());
    runtime().RunFor(1);

    buttons.x2Button->Click();
    // The video credits the level's reward of 30 once, from 10000 to 10030, while the text on
    // screen goes on to show the doubled 60.
    EXPECT_EQ(balance.GetBalance().HardCurrency(), 10030);
    EXPECT_EQ(flow.seen, 10030) << "reported after the credit";
    EXPECT_FALSE(buttons.x2Button->Object().ActiveSelf()) << "offered once";
    EXPECT_TRUE(buttons.standartGetButgton->Object().ActiveSelf());

    // The text counts up to twice the reward from 1 s to 1.5 s, while it
    // pulses to 1.2 and back twice from 0.5 s (both with the tweens' default
    // slow-down: three quarters of the way at half time).
    auto& text = *window->goldCountText;
    struct Moment {
        double at;
        std::string shown;
        float scale;
    };
    // At 1.25 s, half of the count's time, the text has gained three quarters of 30: 30 + 22.5,
    // shown as about 53. Half-way up the pulse is at 1 + 0.75 * 0.2 = 1.15. The way back replays
    // the same curve in reverse, so its half-way point at 1.25 s is 1.15 again and not 1.05.
    const Moment moments[] = {{0.45, "+30", 1}, {0.75, "+30", 1.15f}, {1.0, "+30", 1.2f}, {1.25, "+53", 1.15f},
                              {1.5, "+60", 1}, {2.0, "+60", 1.2f}, {2.6, "+60", 1}};
    double t = 0;
    for (const auto& m : moments) {
        // RunFor takes a length of time, so each step is the gap from the moment before.
        runtime().RunFor(m.at - t);
        t = m.at;
        SCOPED_TRACE(m.at);
        // The leading plus is cut off before the numbers are compared; a difference of 2 allows
        // for the frame on which the moment falls.
        EXPECT_NEAR(std::stoi(text.Text().substr(1)), std::stoi(m.shown.substr(1)), 2);
        EXPECT_NEAR(text.Object().LocalScale().x, m.scale, 0.03f);
    }
}

// A level without a definition pays no gold: no picture, yet the collect
// button leads back to the map.
TEST_F(LevelFlowWindowsTest, AWinWithoutGoldCanStillBeCollected) {
    FakeVideo video;
    Outlet<IRewardedVideo>::Set(&video);
    // An id with no definition leaves the window without a reward. A video is available all the
    // same, so the doubling button is hidden for want of gold and not for want of a video.
    stats.LevelId = "level_without_definition";
    GameLevelWindows().ShowLevelWin(stats, Velmoran::State::BalanceController::Instance()->GetBalance(), 2);
    auto* window = Current<LevelWinWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->goldImage->ActiveSelf());
    auto& buttons = *window->greenButton;
    EXPECT_FALSE(buttons.x2Button->Object().ActiveSelf()) << "nothing to double";
    ASSERT_TRUE(buttons.standartGetButgton->Object().ActiveSelf());
    runtime().RunFor(1);
    buttons.standartGetButgton->Click();
    // Runs just past the window's own delay, so the check follows that constant if it changes.
    runtime().RunFor(LevelWinWindow::MAP_DELAY_SECONDS + 0.2);
    EXPECT_TRUE(LoggedContaining("GoToScene sceneName: map_01"));
}

}  // namespace
}  // namespace Testing
