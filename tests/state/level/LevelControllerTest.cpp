#include "state/level/LevelController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "state/links/IAnalytics.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/ILevelGoals.h"
#include "tests/state/MetaStateTest.h"
#include "tests/state/SaveFiles.h"

namespace MetaTesting {
namespace {

using Quenzal::Events::EventManager;
using Velmoran::State::BoosterName;
using Velmoran::State::FinishLevelResult;
using Velmoran::State::LevelAttemptStats;
using Velmoran::State::LevelController;
using Velmoran::State::LevelResultInfo;
using Velmoran::State::LevelState;
using Velmoran::State::LoadingMode;
using Velmoran::State::Outlet;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using PowerupKind = Velmoran::Game::Match::PowerupKind;

constexpr const char* kFirst = "level_001_01";

// Every call the level controller makes on the economy's features and on
// analytics, in order.
using Journal = std::vector<std::string>;

// Takes the place of eight economy features at once, so one registration in the game state serves
// them all. The overrides only write a line and hold no amounts, which is why the tests check
// calls here and check gold and lives elsewhere.
class EconomyStandIn : public Quenzal::State::StateController<EconomyStandIn>,
                       public Velmoran::State::IBoosterInventory,
                       public Velmoran::State::IDailyTasksProgress,
                       public Velmoran::State::ILostLevels,
                       public Velmoran::State::IWinStreak,
                       public Velmoran::State::IPiggyBank,
                       public Velmoran::State::IFortuneWheel,
                       public Velmoran::State::ILevelRewards,
                       public Velmoran::State::IStarsChest {
public:
    EconomyStandIn(Quenzal::State::GameState& owner, std::shared_ptr<Journal> journal)
        : StateController(owner), journal_(std::move(journal)) {}

    // The names are written in the order received and duplicates are kept, so the line shows
    // exactly which list was charged. An empty list still leaves the bare word "SubBoosters".
    void SubBoosters(const std::vector<BoosterName>& names) override {
        std::string line = "SubBoosters";
        for (BoosterName name : names) line += " " + std::string(Quenzal::Utils::EnumName(name));
        journal_->push_back(line);
    }
    void SetLevelProgress(const LevelAttemptStats& stats) override {
        journal_->push_back("SetLevelProgress " + stats.LevelId);
    }
    void RegisterLoseOnLevel() override { journal_->push_back("RegisterLoseOnLevel"); }
    // This overload belongs to the win streak, told apart from the next one by its bool parameter.
    // The line is written before the throw, so the journal shows the call even when it fails.
    void OnLevelEnded(bool won) override {
        journal_->push_back(std::string("WinStreak ") + (won ? "won" : "lost"));
        if (failStreak) throw std::runtime_error("win streak broke");
    }
    // One override answers for both base interfaces that declare it, so a level end reported to
    // each of them leaves two identical lines. The expected journals below therefore list
    // "LevelEnded level_001_01" twice.
    void OnLevelEnded(const LevelResultInfo& result) override {
        // Piggy bank and fortune wheel share the signature; tell them apart.
        journal_->push_back("LevelEnded " + result.Id);
    }
    // The fixed 30 is the amount the win tests add to the starting gold. Being const does not stop
    // the journal line, since only the pointer is const here and not the list behind it.
    Velmoran::State::Common::PriceInfo CalcRewardForLevel(bool repeated, int) const override {
        journal_->push_back(std::string("Reward ") + (repeated ? "repeated" : "first"));
        return Velmoran::State::Common::PriceInfo::FromHardCurrency(30);
    }
    void AddReceivedStars(int value) override { journal_->push_back("ChestStars " + std::to_string(value)); }

    // Set by a test to make the win streak throw in the middle of finishing a level, after the
    // earlier steps have already taken effect.
    bool failStreak = false;

private:
    std::shared_ptr<Journal> journal_;
};

class LevelGameState : public Quenzal::State::GameStateOf<LevelGameState> {
public:
    explicit LevelGameState(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    void Reload(bool reset_profile) override {
        using namespace Velmoran::State;
        GameState::Reload(reset_profile);
        Register<BalanceController>("balance");
        Register<DefsController>("defs");
        Register<LevelController>("level");
        Register<ProgressController>("progress");
        Register("boosters", std::make_unique<EconomyStandIn>(*this, journal_));
        Register<MapController>("map");
        Register<ScenesController>("scenes");
        Register<LoadingController>("loader");
        InitialActions();
    }

private:
    std::shared_ptr<Journal> journal_;
};

struct AnalyticsRecorder : Velmoran::State::ILevelAnalytics, Velmoran::State::ILevelGoals {
    explicit AnalyticsRecorder(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void OnLevelStart(const LevelAttemptStats& stats) override {
        journal->push_back("OnLevelStart " + stats.LevelId + " " + std::to_string(stats.Attempt));
    }
    void OnLevelFinished(FinishLevelResult result, const LevelResultInfo&) override {
        // The enum value is used directly as an index, so this list must keep the order of
        // FinishLevelResult and grow with it. A value past the fourth would read outside the
        // array.
        static const char* names[] = {"LEVEL_WIN", "LEVEL_FAIL", "LEVEL_QUIT", "LEVEL_RAGEQUIT"};
        journal->push_back(std::string("OnLevelFinished ") + names[static_cast<int>(result)]);
    }
    void OnLevelWon(const LevelAttemptStats&, bool repeated) override {
        journal->push_back(std::string("OnLevelWon ") + (repeated ? "repeated" : "first"));
    }
    void OnLevelLose(const LevelResultInfo&, bool) override { journal->push_back("OnLevelLose"); }
    // A fixed share of the goals, which the quit test expects to find again as GoalsPercentage in
    // the level result.
    float GetTotalPercentage() const override { return 0.4f; }

    std::shared_ptr<Journal> journal;
};

// Builds a fresh game state for each test. The accessors are static so that lambdas without
// captures, such as those given to ExpectRaises, can call them.
class LevelControllerTest : public MetaStateTest {
protected:
    // Passing false registers an empty scene list, the setup in which a start must be refused for
    // lack of a scene. Both outlets are bound before the reload, so the controllers find them from
    // their first action on. Clearing the journal at the end drops whatever loading wrote, and
    // each test begins with an empty one.
    explicit LevelControllerTest(bool withLevelScene = true) {
        Outlet<Velmoran::State::ILevelAnalytics>::Set(&analytics);
        Outlet<Velmoran::State::ILevelGoals>::Set(&analytics);
        RegisterScenes(withLevelScene ? std::vector<std::string>{"Match"} : std::vector<std::string>{});
        levelState = std::make_unique<LevelGameState>(journal);
        levelState->Reload(false);
        journal->clear();
    }
    ~LevelControllerTest() override {
        // The game state goes first, while the outlets still point at the recorder. Unbinding
        // afterwards keeps the outlets, which are static, from pointing at a destroyed recorder
        // when the next test binds its own.
        levelState.reset();
        Outlet<Velmoran::State::ILevelAnalytics>::Set(nullptr);
        Outlet<Velmoran::State::ILevelGoals>::Set(nullptr);
    }

    static LevelController& Level() { return *LevelController::Instance(); }
    static EconomyStandIn& Economy() { return *EconomyStandIn::Instance(); }
    // The lookup's result is dereferenced unchecked, so the id must be one that has a progress
    // record.
    static const Velmoran::State::LevelProgress& Record(const std::string& id) {
        return *Progress().TryGetLevelProgress(id);
    }
    static void Start(const std::vector<BoosterName>& boosters = {}) {
        Level().StartLevel(kFirst, true, boosters, LoadingMode::Tip);
    }
    static void Move() { EventManager::Fire(Tovask::Events::Level_DecMovesCounter{1}); }
    // Compares the whole message, not a part of it, so spacing and punctuation count. Only runtime
    // errors are caught; an exception of another type leaves the helper and fails the test by
    // itself.
    static void ExpectRaises(const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error, expected: " << message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    // Must stay declared before the recorder, whose initializer copies this pointer; members are
    // initialized in the order of their declaration.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    AnalyticsRecorder analytics{journal};
    std::unique_ptr<LevelGameState> levelState;
};

TEST_F(LevelControllerTest, AStartTakesALifeAndTheStartupBoostersCountsTheAttemptAndAsksForTheLevelScene) {
    const int lives = Lives().Lives();

    // The magic wand is no startup booster and is dropped from the list, while the bomb given
    // twice stays twice and in its place. Four names go in and three come out, both in the
    // controller's list and in the charge.
    Start({BoosterName::MAGIC_WAND, BoosterName::STARTUP_BOMB, BoosterName::STARTUP_LAMP, BoosterName::STARTUP_BOMB});

    ASSERT_TRUE(Level().IsLevelActive());
    EXPECT_EQ(Level().GetCurLevelInfo().Name, kFirst);
    EXPECT_THAT(Level().GetCurStartupBoosters(),
                ElementsAre(BoosterName::STARTUP_BOMB, BoosterName::STARTUP_LAMP, BoosterName::STARTUP_BOMB));
    EXPECT_EQ(Lives().Lives(), lives - 1);
    // The boosters are charged before analytics hears of the start, and the attempt number it gets
    // is already the raised one.
    EXPECT_THAT(*journal, ElementsAre("SubBoosters STARTUP_BOMB STARTUP_LAMP STARTUP_BOMB", "OnLevelStart level_001_01 1"));
    EXPECT_EQ(Record(kFirst).Attempts, 1);
    EXPECT_EQ(Level().GetCurAttempt(), 1);
    EXPECT_EQ(Level().GetCurMove(), 0);
    // Startup boosters count as used but are no action of the player's.
    EXPECT_FALSE(Level().HasAnyUserActions());
    EXPECT_EQ(Loading().TargetScene(), "Match");
    // The whole start was one save batch, and it reached the file.
    EXPECT_STREQ(StateTesting::ReadXml("save.xml")
                     .child("root").child("progress").find_child_by_attribute("id", kFirst)
                     .attribute("play_attempts").value(),
                 "1");
}

TEST_F(LevelControllerTest, AStartWithoutBoostersTakesNone) {
    Start();
    EXPECT_THAT(Level().GetCurStartupBoosters(), IsEmpty());
    // The charge is still called with an empty list, so the line carries no names.
    EXPECT_EQ(journal->front(), "SubBoosters");
}

TEST_F(LevelControllerTest, ARefusedStartChargesNothingAndLeavesNoRunBehind) {
    const int lives = Lives().Lives();
    ExpectRaises([] { Level().StartLevel("no_such_level", true, {}, LoadingMode::Tip); },
                 "LevelController. StartLevel. Incorrect levelId!");

    // A level whose scene record is missing is refused before it is recorded,
    // so the next start still begins.
    Velmoran::State::LevelInfo sceneless = *Velmoran::State::DefsController::Instance()->GetLevelInfoById(kFirst);
    // Only this copy is changed. The definitions keep the right scene id, which the successful
    // start at the end of the test relies on.
    sceneless.LevelSceneId = "no_such_scene";
    ExpectRaises([&] { Level().StartLevel(sceneless, true, {BoosterName::STARTUP_BOMB}, LoadingMode::Tip); },
                 "LevelController. SetupInfos. Incorrect levelSceneId for level id='level_001_01'!");

    EXPECT_FALSE(Level().IsLevelActive());
    EXPECT_EQ(Lives().Lives(), lives);
    EXPECT_EQ(Record(kFirst).Attempts, 0);
    EXPECT_THAT(*journal, IsEmpty());
    EXPECT_EQ(Loading().TargetScene(), "");

    // Shows that neither refusal left a half-started run, since a run still in place would make
    // this call fail with the error expected just below.
    Start();
    EXPECT_TRUE(Level().IsLevelActive());
    ExpectRaises([] { Start(); }, "LevelController. StartLevel. Level already started!");
}

class LevelWithoutSceneTest : public LevelControllerTest {
protected:
    LevelWithoutSceneTest() : LevelControllerTest(false) {}
};

// Here the level's own data is complete and only the scene list is empty, so the check that fails
// is a different one from the missing scene record above. It too must come before the life, the
// boosters and the attempt count.
TEST_F(LevelWithoutSceneTest, ALevelWhoseSceneTheBuildLacksIsRefusedBeforeAnythingIsCharged) {
    const int lives = Lives().Lives();
    ExpectRaises([] { Start({BoosterName::STARTUP_BOMB}); },
                 "LevelController. StartLevel. No scene 'Match' for level id='level_001_01'!");
    EXPECT_FALSE(Level().IsLevelActive());
    EXPECT_EQ(Lives().Lives(), lives);
    EXPECT_EQ(Record(kFirst).Attempts, 0);
    EXPECT_THAT(*journal, IsEmpty());
}

TEST_F(LevelControllerTest, CallsThatNeedARunAreRefusedWithoutOne) {
    // Two calls report under another method's name because they go through it: applying the
    // remaining reward through its calculation, and finishing with a bool through
    // GetCurrentLevelResult. Finishing with a ready result has its own check, whose message
    // contains a double space.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { Level().GetCurLevelInfo(); }, "LevelController. GetCurLevelInfo. No active level!"},
        {[] { Level().GetCurStartupBoosters(); }, "LevelController. GetCurStartupBoosters. No active level!"},
        {[] { Level().RestartLevel({}); }, "LevelController. RestartLevel. Level not started!"},
        {[] { Level().SetRemainingValues({}, 1); }, "LevelController. SetRemainingValues. _attemptStats is null!"},
        {[] { Level().CalcRewardForRemaining(); }, "LevelController. CalcRewardForRemaining. _attemptStats is null!"},
        {[] { Level().ApplyRewardForRemaining(); }, "LevelController. CalcRewardForRemaining. _attemptStats is null!"},
        {[] { Level().GetCurrentLevelResult(true); }, "LevelController. GetCurrentLevelResult. Level not started!"},
        {[] { Level().FinishLevel(false); }, "LevelController. GetCurrentLevelResult. Level not started!"},
        {[] { Level().FinishLevel(LevelResultInfo{kFirst, false, 1.0f, nullptr}); },
         "LevelController. FinishLevel.  Level not started!"},
    };
    for (const auto& [call, message] : cases) ExpectRaises(call, message);
    // These two getters answer with a neutral value instead of raising, so they can be asked at
    // any time.
    EXPECT_EQ(Level().GetCurAttempt(), 0);
    EXPECT_FALSE(Level().HasAnyUserActions());
}

TEST_F(LevelControllerTest, TheLevelsEventsFeedTheStatisticsOnlyWhileTheRunLasts) {
    Start();
    Move();
    Move();
    EventManager::Fire(Tovask::Events::Level_ExtraMovesAdded{5});
    EventManager::Fire(Tovask::Events::Level_PowerupActivated{PowerupKind::BOMB, {}, 0});
    EventManager::Fire(Tovask::Events::Level_PowerupsComboActivated{Velmoran::Game::Match::PowerupsComboKind::BOMB_BOMB, {}, 0});
    EventManager::Fire(Tovask::Events::Level_InLevelBoosterUsed{BoosterName::MAGIC_WAND});
    for (int i = 0; i < 3; ++i) EventManager::Fire(Tovask::Events::Level_ItemMatched{"red", {}, 0});

    // Holding the shared pointer keeps the statistics readable after the run has ended, which the
    // checks after FinishLevel need.
    const std::shared_ptr<LevelAttemptStats> stats = Level().GetCurrentLevelResult(false).AttemptStats;
    ASSERT_TRUE(stats);
    EXPECT_EQ(Level().GetCurMove(), 2);
    // Counts the purchases, not the moves: one event worth 5 moves gives 1 here. The moves left do
    // take the 5 in, so a level of 20 moves would show 20 + 5 - 2 = 23.
    EXPECT_EQ(stats->BoughtMovesCount, 1);
    EXPECT_EQ(stats->GetMovesLeft(), stats->LevelMovesCount + 5 - 2);
    EXPECT_EQ(stats->ActivatedPowerups.at(PowerupKind::BOMB), 1);
    EXPECT_EQ(stats->ActivatedCombos.size(), 1u);
    EXPECT_EQ(stats->UsedBoosters.at(BoosterName::MAGIC_WAND), 1);
    EXPECT_EQ(stats->MatchedItems.at("red"), 3);
    EXPECT_TRUE(Level().HasAnyUserActions());

    Level().FinishLevel(false);
    // Fired after the run's end, this move must reach nobody: the old statistics stay at 2 used
    // moves and the controller reports 0.
    Move();
    EXPECT_EQ(stats->UsedMoves, 2);
    EXPECT_EQ(Level().GetCurAttempt(), 0);
    EXPECT_EQ(Level().GetCurMove(), 0);
}

TEST_F(LevelControllerTest, LeavingBeforeAnyMoveOnlyGivesTheLifeBack) {
    const int lives = Lives().Lives();
    const int gold = Balance().GetHardCurrency();
    bool won = false;
    struct WinProbe {
        bool* won;
        void OnWin(const Tovask::Events::Level_Win&) { *won = true; }
    } probe{&won};
    // Declared after the probe and so destroyed before it, which keeps the subscription from
    // outliving the object it was given.
    const Quenzal::Events::Subscription heard =
        EventManager::Subscribe<Tovask::Events::Level_Win>(&probe, &WinProbe::OnWin);
    Start();
    journal->clear();

    // The result is taken as a loss and marked as a quit by the caller. With no action made yet,
    // finishing then skips the analytics, the win streak and every other economy call, and only
    // returns the life.
    LevelResultInfo result = Level().GetCurrentLevelResult(false);
    result.IsQuit = true;
    Level().FinishLevel(result);

    EXPECT_FALSE(Level().IsLevelActive());
    EXPECT_EQ(Lives().Lives(), lives);
    EXPECT_THAT(*journal, IsEmpty());
    EXPECT_EQ(Record(kFirst).State, LevelState::DISABLED);
    EXPECT_EQ(Balance().GetHardCurrency(), gold);
    EXPECT_FALSE(won);
}

// The counterpart of the test above: a single move is enough to turn leaving into a lost attempt.
// The features hear of it as a loss, while analytics gets LEVEL_QUIT and no separate OnLevelLose.
TEST_F(LevelControllerTest, QuittingAfterOneMoveCountsAsALostAttemptAndKeepsTheLifeTaken) {
    const int lives = Lives().Lives();
    Start();
    Move();
    journal->clear();

    LevelResultInfo result = Level().GetCurrentLevelResult(false);
    EXPECT_FLOAT_EQ(result.GoalsPercentage, 0.4f);
    result.IsQuit = true;
    Level().FinishLevel(result);

    EXPECT_THAT(*journal, ElementsAre("OnLevelFinished LEVEL_QUIT", "RegisterLoseOnLevel", "WinStreak lost",
                                      "LevelEnded level_001_01", "LevelEnded level_001_01"));
    EXPECT_EQ(Lives().Lives(), lives - 1);
    EXPECT_FALSE(Level().IsLevelActive());
}

TEST_F(LevelControllerTest, AFirstWinEarnsTheStarCompletesTheLevelPaysAndGivesTheLifeBack) {
    const int lives = Lives().Lives();
    const int gold = Balance().GetHardCurrency();
    // Starts as true, the opposite of what is expected, so the final check also fails if the win
    // event never arrives. Listeners must find the run already over.
    bool activeAtWin = true;
    struct WinProbe {
        bool* activeAtWin;
        void OnWin(const Tovask::Events::Level_Win&) { *activeAtWin = LevelController::Instance()->IsLevelActive(); }
    } probe{&activeAtWin};
    const Quenzal::Events::Subscription heard =
        EventManager::Subscribe<Tovask::Events::Level_Win>(&probe, &WinProbe::OnWin);
    Start();
    Move();
    journal->clear();

    LevelResultInfo result = Level().GetCurrentLevelResult(true);
    Level().SetRemainingValues({PowerupKind::BOMB, PowerupKind::LAMP, PowerupKind::ROCKET_H}, 4);
    // One gold for each of the 3 powerups and one for each of the 4 moves left, 3 + 4 = 7.
    // Calculating pays nothing; the next call does.
    EXPECT_EQ(Level().CalcRewardForRemaining().HardCurrency(), 7);
    Level().ApplyRewardForRemaining();
    // Pays the 30 of the level reward on top of the 7 already credited, as two separate gold
    // flows. The life taken at the start comes back, so the count ends where it began.
    Level().FinishLevel(result);

    EXPECT_THAT(*journal, ElementsAre("OnLevelWon first", "OnLevelFinished LEVEL_WIN", "SetLevelProgress level_001_01",
                                      "ChestStars 1", "Reward first", "WinStreak won", "LevelEnded level_001_01",
                                      "LevelEnded level_001_01"));
    EXPECT_EQ(Record(kFirst).State, LevelState::COMPLETED);
    EXPECT_EQ(Record("level_002_01").State, LevelState::ACTIVE);
    EXPECT_EQ(Progress().GetStarsOnCurrentMap(), 1);
    EXPECT_EQ(Balance().GetHardCurrency(), gold + 7 + 30);
    EXPECT_EQ(Lives().Lives(), lives);
    EXPECT_THAT(outlets.goldFlows, ElementsAre(std::pair<int, std::string>{7, "win_bonus"},
                                               std::pair<int, std::string>{30, "win"}));
    EXPECT_THAT(outlets.goldFlowBalances, ElementsAre(gold + 7, gold + 7 + 30)) << "each after its credit";
    EXPECT_FALSE(activeAtWin);
}

// One run serves all the cases, because each SetRemainingValues replaces the values set before.
// With one bomb and -3 moves, the moves count as 0 and the reward is 1 + 0 = 1. A reward of 0 must
// not even report a gold flow.
TEST_F(LevelControllerTest, TheRemainingRewardCountsMovesAtLeastZeroAndPaysNothingForNothing) {
    struct Case {
        std::vector<PowerupKind> powerups;
        int moves;
        int reward;
    };
    const std::vector<Case> cases = {{{PowerupKind::BOMB, PowerupKind::BAT, PowerupKind::LAMP}, 4, 7},
                                     {{PowerupKind::BOMB}, -3, 1},
                                     {{}, 0, 0}};
    Start();
    for (const Case& c : cases) {
        const int gold = Balance().GetHardCurrency();
        // Emptied in each round so that the size checked below counts this case's payment alone.
        outlets.goldFlows.clear();
        Level().SetRemainingValues(c.powerups, c.moves);
        Level().ApplyRewardForRemaining();
        EXPECT_EQ(Balance().GetHardCurrency(), gold + c.reward) << c.moves;
        EXPECT_EQ(outlets.goldFlows.size(), c.reward > 0 ? 1u : 0u) << c.moves;
    }
}

TEST_F(LevelControllerTest, ARestartStartsTheSameLevelAgainWithoutFinishingTheFirstAttempt) {
    const int lives = Lives().Lives();
    Start();
    Move();
    journal->clear();

    // The first attempt is dropped without a result, so no finish, loss or win streak line
    // appears. Its life is not given back and the new attempt takes another, so 5 lives would
    // become 3.
    Level().RestartLevel({BoosterName::STARTUP_ROCKET});

    EXPECT_EQ(Lives().Lives(), lives - 2);
    EXPECT_EQ(Record(kFirst).Attempts, 2);
    EXPECT_EQ(Level().GetCurAttempt(), 2);
    EXPECT_EQ(Level().GetCurMove(), 0);
    EXPECT_THAT(*journal, ElementsAre("SubBoosters STARTUP_ROCKET", "OnLevelStart level_001_01 2"));
}

// The win streak is called after the reward and the star have been booked, so its failure comes
// too late to undo them. The run must end all the same: the second FinishLevel is refused, and the
// gold stays at one reward of 30 and the stars at 1.
TEST_F(LevelControllerTest, AFeatureFailingWhileTheEndIsBookedEndsTheRunSoNothingIsPaidTwice) {
    Start();
    Move();
    Economy().failStreak = true;
    const LevelResultInfo result = Level().GetCurrentLevelResult(true);
    const int gold = Balance().GetHardCurrency();

    ExpectRaises([&] { Level().FinishLevel(result); }, "win streak broke");
    EXPECT_FALSE(Level().IsLevelActive());
    ExpectRaises([&] { Level().FinishLevel(result); }, "LevelController. FinishLevel.  Level not started!");
    EXPECT_EQ(Balance().GetHardCurrency(), gold + 30);
    EXPECT_EQ(Progress().GetStarsOnCurrentMap(), 1);
}

}  // namespace
}  // namespace MetaTesting
