/*
 * Checks how two combined powerups map to a combo kind, a sequence and a leading powerup, and
 * which powerups a lamp combo may place, where and when. The pair tests go through
 * GetPowerupsComboKind and ChooseComboSequence; the others call the lamp helpers and the static
 * timing functions directly. Boards are needed only where blockers decide the answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/rules/powerups/PowerupCombos.h"
#include "match/rules/powerups/PowerupTimings.h"
#include "tests/support/match/PowerupBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using K = PowerupKind;
using C = PowerupsComboKind;
using S = ComboSequence;

// The invalid pair logs through the game's logger, which needs the engine.
class PowerupComboKindsTest : public EngineTest {};

TEST_F(PowerupComboKindsTest, EveryPairInBothOrdersNamesItsComboAndSequence) {
    struct Case {
        K tapped, combined;
        C combo;
        S sequence;
        // The lead depends on the sequence: the bat leads a BatDeliver and the lamp a LampSpawn in
        // whichever position they come, while in the other sequences the tapped powerup leads.
        bool tappedLeads;
    };
    const Case cases[] = {
        {K::BAT, K::BAT, C::BAT_BAT, S::Bats, true},
        {K::ROCKET_H, K::BAT, C::ROCKET_BAT, S::BatDeliver, false},
        {K::BAT, K::ROCKET_V, C::ROCKET_BAT, S::BatDeliver, true},
        {K::ROCKET_H, K::ROCKET_V, C::ROCKET_ROCKET, S::Explode, true},
        {K::ROCKET_V, K::ROCKET_V, C::ROCKET_ROCKET, S::Explode, true},
        {K::BOMB, K::BAT, C::BOMB_BAT, S::BatDeliver, false},
        {K::BAT, K::BOMB, C::BOMB_BAT, S::BatDeliver, true},
        {K::BOMB, K::ROCKET_H, C::BOMB_ROCKET, S::Explode, true},
        {K::ROCKET_V, K::BOMB, C::BOMB_ROCKET, S::Explode, true},
        {K::BOMB, K::BOMB, C::BOMB_BOMB, S::Explode, true},
        {K::LAMP, K::BAT, C::LAMP_BAT, S::LampSpawn, true},
        {K::BAT, K::LAMP, C::LAMP_BAT, S::LampSpawn, false},
        {K::ROCKET_H, K::LAMP, C::LAMP_ROCKET, S::LampSpawn, false},
        {K::LAMP, K::ROCKET_V, C::LAMP_ROCKET, S::LampSpawn, true},
        {K::LAMP, K::BOMB, C::LAMP_BOMB, S::LampSpawn, true},
        {K::BOMB, K::LAMP, C::LAMP_BOMB, S::LampSpawn, false},
        {K::LAMP, K::LAMP, C::LAMP_LAMP, S::Lamps, true},
    };
    for (const Case& c : cases) {
        // The combo number is printed on failure because all the pairs share this loop, and the
        // line alone would not tell which one broke.
        EXPECT_EQ(GetPowerupsComboKind(c.tapped, c.combined), c.combo) << static_cast<int>(c.combo);
        const ComboChoice choice = ChooseComboSequence(c.tapped, c.combined);
        EXPECT_EQ(choice.Sequence, c.sequence) << static_cast<int>(c.combo);
        EXPECT_EQ(choice.TappedIsLead, c.tappedLeads) << static_cast<int>(c.combo);
    }
    EXPECT_EQ(GetPowerupsComboKind(K::INVALID, K::BOMB), C::INVALID);
}

TEST(PowerupCombosTest, ALampCombosKindsFollowItsPartner) {
    // The begin and end iterators come from two separate calls, so this is valid only while
    // LampComboSpawnKinds returns a view of, or reference to, one lasting list rather than a fresh
    // container.
    EXPECT_EQ(std::vector<K>(LampComboSpawnKinds(K::BAT).begin(), LampComboSpawnKinds(K::BAT).end()),
              (std::vector<K>{K::BAT}));
    // Either rocket direction as partner allows both directions to be spawned, so the list is
    // wider than the argument.
    EXPECT_EQ(std::vector<K>(LampComboSpawnKinds(K::ROCKET_V).begin(), LampComboSpawnKinds(K::ROCKET_V).end()),
              (std::vector<K>{K::ROCKET_H, K::ROCKET_V}));
    EXPECT_EQ(LampComboSpawnKinds(K::BOMB).size(), 1u);
    EXPECT_TRUE(LampComboSpawnKinds(K::LAMP).empty());
    // A powerup a lamp bomb makes goes off 0.65 s to 1.25 s after its placement, plus its chain delay.
    EXPECT_FLOAT_EQ(PowerupTimings::LampComboPowerupDelay(PowerupTimings::LampComboDrawMin, 0.0f), 0.65f);
    // The latest draw of 1.25 s plus a chain delay of 0.44 s gives 1.69 s.
    EXPECT_FLOAT_EQ(PowerupTimings::LampComboPowerupDelay(PowerupTimings::LampComboDrawMax, 0.44f), 1.69f);
}

TEST(PowerupCombosTest, NoLampComboPowerupUnderBlockersThatKeepOrAbsorbIt) {
    // A bubble rides on B, ice keeps items out, a closed chest lid absorbs explosions.
    PowerupBoard b({"A  Bu .I",
                    "C  .HQ .",
                    "D  .   ."});
    std::vector<Velmoran::State::Common::PositionInfo> refused;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            if (DontSpawnLampComboPowerup(b.board(), {col, row})) refused.push_back({col, row});
    // The cell (2, 1) is refused although its own text is a plain dot, because the lid anchored at
    // (1, 1) also covers it.
    EXPECT_EQ(b.Marked(refused), (Grid{".xx", ".xx", "..."}));
}

TEST(PowerupCombosTest, PlacementsAndTheLastPowerupsAreSpreadOverBoundedTimes) {
    // Thirty placements at 1/6 s take 5 s in total. Four would get 1.25 s each from the same
    // total, but the interval stops at 0.25 s.
    EXPECT_FLOAT_EQ(PowerupTimings::FinalPlacementInterval(30), 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(PowerupTimings::FinalPlacementInterval(4), 0.25f);
    // Sixteen powerups at 0.125 s take 2 s; three would get about 0.67 s each and are held to 0.25
    // s. With none left the spacing is 0, so an empty board needs no special case in the caller.
    EXPECT_FLOAT_EQ(PowerupTimings::ActivateAllSpacing(16), 0.125f);
    EXPECT_FLOAT_EQ(PowerupTimings::ActivateAllSpacing(3), 0.25f);
    EXPECT_FLOAT_EQ(PowerupTimings::ActivateAllSpacing(0), 0.0f);
}

}  // namespace
}  // namespace Testing
