/*
 * Checks that the reward controller passes each kind of reward to the balance, lives or boosters
 * controller, and that its conversions, level pay, count formats and saved ad views hold. Most
 * grants are measured as a difference between two readings of the receiving controller, so the
 * starting amounts do not matter. The fixture starts a game and opens the boosters before each
 * test; the last test starts again from its own saves.
 */
#include "state/rewards/RewardController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/lives/LivesController.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Quenzal::State::LivesController;
using Quenzal::State::Common::TimeDelta;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Velmoran::State::RewardController;
using Velmoran::State::RewardPackItemInfo;
using Velmoran::State::SingleRewardItemInfo;

RewardController& Rewards() { return *RewardController::Instance(); }
LivesController& Lives() { return *LivesController::Instance(); }
BoostersController& Boosters() { return *BoostersController::Instance(); }

class RewardControllerTest : public StoryStateTest {
protected:
    // Log tags are set before Start so that errors while loading can be counted too. The boosters
    // are opened here so that booster grants are tested on open ones.
    RewardControllerTest() {
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::State, Quenzal::Utils::LogTag::Defs});
        Start();
        for (const BoosterName name : BoostersController::AllBoosters()) Boosters().TryOpenBooster(name);
    }
};

TEST_F(RewardControllerTest, EachKindGrantsToItsController) {
    // What a grant of `count` changed, read after it.
    struct Case {
        RewardType type;
        int count;
        // Called before and after the grant. The cases share one game, so only the difference
        // belongs to a case.
        std::function<int()> read;
        // In the unit of the reader, which need not be that of count: 2 hours of unlimited lives
        // gain 120 minutes.
        int gained;
    };
    // Returns a reader that holds its own copy of the name; a reference would dangle once the
    // outer call returned.
    const auto boosterCount = [](BoosterName name) { return [name] { return Boosters().GetBoosterCount(name); }; };
    const auto unlimitedMinutes = [](BoosterName name) { return [name] { return Boosters().GetUnlimitedMinutes(name); }; };
    // Whole minutes: 7200000 ms / 60000 = 120. The clock is not moved between cases, so the next
    // lives case starts from these 120 minutes and must read 122.
    const auto livesMinutes = [] { return static_cast<int>(Lives().UnlimitedTimer().MsLong() / 60000); };
    const std::vector<Case> cases{
        {RewardType::LIVE, 3, [] { return Lives().Lives(); }, 3},  // beyond the maximum
        {RewardType::CURRENCY, 250, [] { return BalanceController::Instance()->GetBalance().HardCurrency(); }, 250},
        {RewardType::UNLIMITED_LIVES, 2, livesMinutes, 120},
        {RewardType::UNLIMITED_LIVES_MINUTES, 2, livesMinutes, 2},
        {RewardType::UNLIMITED_BOMBS_MINUTES, 15, unlimitedMinutes(BoosterName::STARTUP_BOMB), 15},
        // Booster kinds by name: STARTUP_ROCKET is 5 here and there, WITCH_HAT 100 and 0.
        {RewardType::STARTUP_ROCKET, 2, boosterCount(BoosterName::STARTUP_ROCKET), 2},
        {RewardType::WITCH_HAT, 4, boosterCount(BoosterName::WITCH_HAT), 4},
        {RewardType::UNLIMITED_ROCKETS_MINUTES, 10, unlimitedMinutes(BoosterName::STARTUP_ROCKET), 10},
        {RewardType::UNLIMITED_LAMPS_MINUTES, 5, unlimitedMinutes(BoosterName::STARTUP_LAMP), 5},
    };
    for (const Case& c : cases) {
        // Adds the kind's name to a failure, as the loop would otherwise not tell which case it
        // was.
        SCOPED_TRACE(Quenzal::Utils::EnumToString(c.type));
        const int before = c.read();
        Rewards().GetReward(c.type, c.count);
        EXPECT_EQ(c.read() - before, c.gained);
    }
}

TEST_F(RewardControllerTest, APackGrantsInOrderAndAnEmptyOneNothing) {
    const int lives = Lives().Lives();
    const int wands = Boosters().GetBoosterCount(BoosterName::MAGIC_WAND);
    Rewards().GetRewards(RewardPackItemInfo{});
    EXPECT_EQ(Lives().Lives(), lives);

    RewardPackItemInfo pack;
    // The default item is worth one life. The same booster appears twice to show that its counts
    // add up, 2 + 3 = 5, and that neither replaces the other.
    pack.Rewards = {SingleRewardItemInfo::Default(), {-1, RewardType::MAGIC_WAND, 2}, {-1, RewardType::MAGIC_WAND, 3}};
    Rewards().GetRewards(pack);
    EXPECT_EQ(Lives().Lives(), lives + 1);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterName::MAGIC_WAND), wands + 5);
}

TEST_F(RewardControllerTest, KindsAndBoostersConvertByNameNotByNumber) {
    // WITCH_HAT has different numbers in the two enums, so a plain cast would give a wrong booster
    // here.
    EXPECT_EQ(RewardController::GetBoosterNameByRewardType(RewardType::WITCH_HAT), BoosterName::WITCH_HAT);
    EXPECT_EQ(RewardController::GetRewardTypeByBoosterName(BoosterName::STARTUP_LAMP), RewardType::STARTUP_LAMP);
    // A life belongs to no booster, and the conversion throws instead of returning some default
    // name.
    EXPECT_THROW(RewardController::GetBoosterNameByRewardType(RewardType::LIVE), std::invalid_argument);
}

TEST_F(RewardControllerTest, ALevelPaysByItsDifficultyAndNothingBeyondTheList) {
    // content/: first wins 30, 60, 100; repeated wins 10, 20, 30.
    struct Case {
        bool repeated;
        int difficulty;
        int gold;
    };
    // Difficulty is an index from zero: a first win at 2 pays the third amount, 100, and a
    // repeated win at 1 pays 20. An index of 3 is just past the end and -1 just before the start;
    // both pay nothing.
    for (const Case& c : {Case{false, 0, 30}, Case{false, 2, 100}, Case{true, 1, 20}, Case{true, 3, 0},
                          Case{false, -1, 0}}) {
        EXPECT_EQ(Rewards().CalcRewardForLevel(c.repeated, c.difficulty).HardCurrency(), c.gold)
            << c.repeated << " " << c.difficulty;
    }
    EXPECT_EQ(ErrorsLogged("Can't find level reward difficulty: 3 repeated: True"), 1u);
    // The shorter text matches both failures, so together with the line above it shows that the
    // negative index was logged once as well.
    EXPECT_EQ(ErrorsLogged("Can't find level reward difficulty"), 2u);
}

TEST_F(RewardControllerTest, CountsShowInTheFormatOfTheirKind) {
    EXPECT_EQ(RewardController::GetRewardCountFormatString(RewardType::CURRENCY), "+{0}");
    EXPECT_EQ(RewardController::GetRewardCountFormatString(RewardType::STARTUP_BOMB), "x{0}");
    // The two unlimited lives kinds differ in unit: this one counts hours, while the kinds ending
    // in MINUTES show "min".
    EXPECT_EQ(RewardController::GetRewardCountFormatString(RewardType::UNLIMITED_LIVES), "{0} h");
    EXPECT_EQ(RewardController::GetRewardCountFormatString(RewardType::UNLIMITED_LAMPS_MINUTES), "{0} min");
}

TEST_F(RewardControllerTest, TheSavedViewsComeBackAndABrokenValueReadsAsZeroLogged) {
    struct Case {
        std::string saved, expected;
        std::size_t errors;
    };
    // A missing attribute is normal and reads as zero silently; only a value that is present but
    // unreadable is logged.
    const std::vector<Case> cases{
        {R"(<rewards received_witch_cinema_ad_views="7"/>)", R"(<rewards received_witch_cinema_ad_views="7"/>)", 0},
        {R"(<rewards/>)", R"(<rewards received_witch_cinema_ad_views="0"/>)", 0},
        {R"(<rewards received_witch_cinema_ad_views="many"/>)", R"(<rewards received_witch_cinema_ad_views="0"/>)", 1},
    };
    for (const Case& c : cases) {
        // Taken before StartOn because the error arises while loading. Errors of earlier cases
        // stay in the log, so each case checks only what it added.
        const std::size_t before = ErrorsLogged("received_witch_cinema_ad_views");
        StartOn(3140000, c.saved);
        // Saving writes the loaded number back, so "many" is replaced by "0" and a missing
        // attribute appears.
        Quenzal::State::GameState::Instance()->Save();
        EXPECT_EQ(Saved("rewards"), Text(c.expected)) << c.saved;
        EXPECT_EQ(ErrorsLogged("received_witch_cinema_ad_views") - before, c.errors) << c.saved;
    }
}

}  // namespace
}  // namespace StoryTesting
