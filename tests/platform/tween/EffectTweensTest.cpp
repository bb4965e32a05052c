/*
 * Runs shake, punch and path tweens frame by frame on the fixture's 0.05 s steps. Intermediate
 * frames are checked by bounds, since a shake is random and a path is only sampled, while the last
 * frame must bring a shake or punch back to rest and a path to its final point. Step counts are
 * therefore tied to the durations: changing one means changing the other.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace {

using Engine::PathType;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;
using Testing::ExpectNear;

using EffectTweensTest = Testing::TweenTest;

TEST_F(EffectTweensTest, AShakeMovesAroundAndComesBackToRest) {
    object_->SetLocalPosition({3, 4, 0});
    Tweens::ShakePosition(*object_, 0.5f, {.strength = {1, 1, 0}, .vibrato = 10, .randomness = 90});
    float farthest = 0;
    // Nine frames reach 0.45 s of the 0.5 s shake, and the tenth, after the loop, ends it.
    for (int i = 0; i < 9; ++i) {
        Steps(1);
        farthest = std::max(farthest, (object_->LocalPosition() - Vec3{3, 4, 0}).Length());
        EXPECT_LE((object_->LocalPosition() - Vec3{3, 4, 0}).Length(), 1.0001f);
    }
    // Without a minimum, a shake that never moved would pass too.
    EXPECT_GT(farthest, 0.2f);
    Steps(1);
    ExpectNear(object_->LocalPosition(), {3, 4, 0}, 0);
}

TEST_F(EffectTweensTest, ASnappingShakeKeepsWholeUnitsAndAScaleShakeEndsAtItsScale) {
    object_->SetLocalPosition({10, 10, 0});
    Tweens::ShakePosition(*object_, 0.35f, {.strength = {200, 0, 0}, .vibrato = 5, .randomness = 0, .snapping = true});
    auto scaled = Engine::GameObject::Create("Scaled");
    Tweens::ShakeScale(*scaled, 1, {.strength = {0.2f, 0.2f, 0.2f}});
    // Six frames stay inside the 0.35 s shake; the 14 that follow bring the total to 1 s, which
    // ends the scale shake as well.
    for (int i = 0; i < 6; ++i) {
        Steps(1);
        Vec3 p = object_->LocalPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, 10);
    }
    Steps(14);
    ExpectNear(object_->LocalPosition(), {10, 10, 0}, 0);
    ExpectNear(scaled->LocalScale(), {1, 1, 1}, 0);
}

TEST_F(EffectTweensTest, ShakesDrawFromTheCosmeticStreamOnly) {
    Engine::Random::InitState(7);
    const float expected = Engine::Random::Value();
    Engine::Random::InitState(7);
    Tweens::ShakePosition(*object_, 1);
    Steps(2);
    // Had the shake drawn from the seeded stream, this would be a later number than the first one
    // recorded above.
    EXPECT_EQ(Engine::Random::Value(), expected);
}

TEST_F(EffectTweensTest, APunchSwingsTowardsItsDirectionAndBack) {
    object_->SetLocalPosition({0, 5, 0});
    // Three swings in 0.6 s take 0.2 s each, or four frames per swing.
    Tweens::PunchPosition(*object_, {0, -15, 0}, 0.6f, 3, 1);
    Steps(1);  // a quarter of the first swing
    EXPECT_LT(object_->LocalPosition().y, 5 - 10);
    Steps(2);  // the far side of the first swing
    EXPECT_GT(object_->LocalPosition().y, 5);
    Steps(9);
    ExpectNear(object_->LocalPosition(), {0, 5, 0});

    auto stiff = Engine::GameObject::Create("Stiff");
    Tweens::PunchScale(*stiff, {0.5f, 0.5f, 0}, 0.6f, 3, 0);
    for (int i = 0; i < 12; ++i) {
        Steps(1);
        EXPECT_GE(stiff->LocalScale().x, 1 - 1e-5f);  // no elasticity: never past rest
    }
    ExpectNear(stiff->LocalScale(), {1, 1, 1});
}

TEST_F(EffectTweensTest, PathsPassTheirPoints) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        auto flier = Engine::GameObject::Create("Flier");
        std::vector<Vec3> points{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
        auto tween = Tweens::Path(*flier, points, 1, type);
        auto* path = static_cast<Engine::PathTween*>(tween.get());
        Steps(1);
        const auto& drawn = path->Points();
        ASSERT_EQ(drawn.size(), type == PathType::Linear ? 4u : 31u);
        // With the start at index 0, the given points fall at 1, 2 and 3 of the straight path, and
        // at 10, 20 and 30 of the curved one.
        for (std::size_t i = 0; i < points.size(); ++i)
            ExpectNear(drawn[(i + 1) * (drawn.size() - 1) / 3], points[i]);
        float closest = 10;
        for (int i = 0; i < 19; ++i) {
            Steps(1);
            closest = std::min(closest, (flier->Position() - Vec3{2, 0, 0}).Length());
        }
        // Frames need not land exactly on the middle point, hence the loose limit.
        EXPECT_LT(closest, 0.1f);
        ExpectNear(flier->Position(), {3, 1, 0}, 0);
    }
}

TEST_F(EffectTweensTest, ACurvedPathBendsAwayFromTheStraightLine) {
    Tweens::Path(*object_, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom);
    auto straight = Engine::GameObject::Create("Straight");
    Tweens::Path(*straight, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::Linear);
    Steps(5);
    EXPECT_GT((object_->Position() - straight->Position()).Length(), 0.01f);
}

}  // namespace
