#include "match/pieces/powerups/PowerupsComboFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

class PowerupsComboFactoryTest : public Testing::EngineTest {
protected:
    Engine::GameObject& board = *Engine::GameObject::Create("Board");
    PowerupsComboFactory factory{board};
};

// A blast points its flash at the partner while the two combine (0.3 s),
// goes off from its centre, and is gone once it has faded (0.5 s more).
TEST_F(PowerupsComboFactoryTest, ABlastGoesOffOnceCombinedThenRemovesItself) {
    for (const PowerupsComboKind combo :
         {PowerupsComboKind::ROCKET_ROCKET, PowerupsComboKind::BOMB_ROCKET, PowerupsComboKind::BOMB_BOMB}) {
        ExplosionVFX& blast = factory.CreateExplosionVFX(combo, {0.7f, 1.4f});
        std::vector<PositionInfo> exploded;
        blast.Exploded = [&exploded](PositionInfo at) { exploded.push_back(at); };
        blast.Configure({1, 2}, {1, 1});
        Engine::Ref<Engine::GameObject> shown(&blast.Object());
        EXPECT_FLOAT_EQ(blast.SynergyFx->LocalRotation(), -90.0f);
        EXPECT_FALSE(blast.Blast->ActiveSelf());
        Frames(17);
        EXPECT_TRUE(exploded.empty());
        Frames(2);
        EXPECT_EQ(exploded, (std::vector<PositionInfo>{{1, 2}}));
        EXPECT_TRUE(blast.Blast->ActiveSelf());
        Frames(40);
        EXPECT_EQ(shown.Get(), nullptr) << static_cast<int>(combo);
    }
}

// Only the rocket and bomb combos have a blast.
TEST_F(PowerupsComboFactoryTest, AnyOtherComboHasNoBlast) {
    try {
        factory.CreateExplosionVFX(PowerupsComboKind::BAT_BAT, {});
        FAIL() << "a bat pair has no blast";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "CreateExplosionVFX invalid PowerupsComboKind BAT_BAT");
    }
    EXPECT_EQ(board.Children().size(), 0u);
}

// The combining flash points from the tapped cell toward the partner.
TEST_F(PowerupsComboFactoryTest, TheSynergyFlashPointsAtThePartner) {
    EXPECT_FLOAT_EQ(factory.CreateSynergyFx({0, 0}, {0.7f, 0}).LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(factory.CreateSynergyFx({0, 0}, {0, 0.7f}).LocalRotation(), 90.0f);
}

}  // namespace
