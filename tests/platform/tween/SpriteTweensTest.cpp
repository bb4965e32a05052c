/*
 * Runs fade and colour tweens on a sprite and a skeleton of one object, in frames of 0.05 s, and
 * reads the values half-way and at the end.
 */
#include "platform/tween/SpriteTweens.h"

#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace {

using Engine::Ease;
namespace Tweens = Engine::Tweens;
using SpriteTweensTest = Testing::TweenTest;

TEST_F(SpriteTweensTest, SpritesAndSkeletonsFadeAndChangeColour) {
    auto& sprite = object_->AddComponent<Engine::SpriteRenderer>();
    auto& skeleton = object_->AddComponent<Engine::SkeletonAnimation>();
    Tweens::Fade(skeleton, 0, 0.2f)->SetEase(Ease::Linear);
    Tweens::ColorTo(sprite, {0, 0, 1, 0.5f}, 0.2f)->SetEase(Ease::Linear);
    EXPECT_TRUE(Tweens::IsTweening(sprite));
    Steps(2);
    // Two steps are 0.1 s of 0.2 s, so an alpha going from 1 to 0 stands at 0.5.
    EXPECT_NEAR(skeleton.Alpha(), 0.5f, 1e-5);
    EXPECT_NEAR(sprite.GetColor().r, 0.5f, 1e-5);
    Steps(2);
    EXPECT_EQ(sprite.GetColor(), (Engine::Color{0, 0, 1, 0.5f}));
    Tweens::Fade(sprite, 1, 0.1f);
    Steps(2);
    EXPECT_EQ(sprite.Alpha(), 1);
}

}  // namespace
