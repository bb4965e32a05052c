/*
 * Checks which combination two powerups make when they are joined. A table lists each pair once
 * with its expected kind, and one parameterized test asks for it in both orders, so the table
 * needs no mirrored rows. The function depends on its two arguments alone, so no board or engine
 * fixture is set up.
 */
#include <gtest/gtest.h>

#include "match/model/PowerupCombo.h"

namespace Testing {
namespace {

using Velmoran::Game::Match::ComboKindOf;
using Velmoran::Game::Match::PowerupKind;
using Velmoran::Game::Match::PowerupsComboKind;

// --- Combination kinds ------------------------------------------------------------

struct ComboCase {
    PowerupKind one;
    PowerupKind two;
    // The kind expected for both orders of the pair.
    PowerupsComboKind combo;
};

class ComboKindTest : public ::testing::TestWithParam<ComboCase> {};

TEST_P(ComboKindTest, TheKindOfAPairDoesNotDependOnItsOrder) {
    const ComboCase c = GetParam();
    EXPECT_EQ(ComboKindOf(c.one, c.two), c.combo);
    EXPECT_EQ(ComboKindOf(c.two, c.one), c.combo);
}

// The ten pairings of bat, rocket, bomb and lamp each have a row. Rockets appear in both
// orientations because the direction must not change the kind: H with V and V with V both give
// ROCKET_ROCKET. INVALID on either side makes the result INVALID, and so does a number that is no
// known powerup, such as 999, even beside a valid LAMP. A new powerup kind needs a row for its
// pairing with each existing one and with itself.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ComboKindTest,
    ::testing::Values(ComboCase{PowerupKind::BAT, PowerupKind::BAT, PowerupsComboKind::BAT_BAT},
                      ComboCase{PowerupKind::ROCKET_H, PowerupKind::BAT, PowerupsComboKind::ROCKET_BAT},
                      ComboCase{PowerupKind::ROCKET_V, PowerupKind::BAT, PowerupsComboKind::ROCKET_BAT},
                      ComboCase{PowerupKind::ROCKET_H, PowerupKind::ROCKET_V, PowerupsComboKind::ROCKET_ROCKET},
                      ComboCase{PowerupKind::ROCKET_V, PowerupKind::ROCKET_V, PowerupsComboKind::ROCKET_ROCKET},
                      ComboCase{PowerupKind::BOMB, PowerupKind::BAT, PowerupsComboKind::BOMB_BAT},
                      ComboCase{PowerupKind::BOMB, PowerupKind::ROCKET_V, PowerupsComboKind::BOMB_ROCKET},
                      ComboCase{PowerupKind::BOMB, PowerupKind::BOMB, PowerupsComboKind::BOMB_BOMB},
                      ComboCase{PowerupKind::LAMP, PowerupKind::BAT, PowerupsComboKind::LAMP_BAT},
                      ComboCase{PowerupKind::LAMP, PowerupKind::ROCKET_H, PowerupsComboKind::LAMP_ROCKET},
                      ComboCase{PowerupKind::LAMP, PowerupKind::BOMB, PowerupsComboKind::LAMP_BOMB},
                      ComboCase{PowerupKind::LAMP, PowerupKind::LAMP, PowerupsComboKind::LAMP_LAMP},
                      ComboCase{PowerupKind::INVALID, PowerupKind::BOMB, PowerupsComboKind::INVALID},
                      ComboCase{PowerupKind::INVALID, PowerupKind::INVALID, PowerupsComboKind::INVALID},
                      ComboCase{static_cast<PowerupKind>(999), PowerupKind::LAMP, PowerupsComboKind::INVALID}));

}  // namespace
}  // namespace Testing
