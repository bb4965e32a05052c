#include "match/view/GlintSweep.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Velmoran::Game::Match::GlintSweep;

class GlintSweepTest : public Testing::EngineTest {
protected:
    GlintSweep& sweep = Engine::GameObject::Create("Item")->AddComponent<GlintSweep>();

    Engine::SpriteRenderer* Band() const {
        return sweep.Object().GetComponentInChildren<Engine::SpriteRenderer>();
    }
};

// The band crosses its item left to right, brightest halfway, and is
// gone at the end; a second glint starts it again from the left.
TEST_F(GlintSweepTest, TheBandCrossesItsItemAndFadesInAndOut) {
    sweep.ShowGlint();
    Engine::SpriteRenderer* band = Band();
    ASSERT_NE(band, nullptr);
    EXPECT_FLOAT_EQ(band->Object().LocalPosition().x, -sweep._reach);
    EXPECT_FLOAT_EQ(band->Alpha(), 0);

    Frames(1, sweep._duration / 2);
    EXPECT_NEAR(band->Alpha(), sweep._brightness, 1e-4);
    EXPECT_GT(band->Object().LocalPosition().x, -sweep._reach);
    Frames(2, sweep._duration / 2);
    EXPECT_NEAR(band->Alpha(), 0, 1e-4);
    EXPECT_FLOAT_EQ(band->Object().LocalPosition().x, sweep._reach);
    EXPECT_FALSE(sweep.IsSweeping());

    sweep.ShowGlint();
    EXPECT_EQ(Band(), band) << "one band, used again";
    EXPECT_FLOAT_EQ(band->Object().LocalPosition().x, -sweep._reach);
    EXPECT_TRUE(sweep.IsSweeping());
}

}  // namespace
