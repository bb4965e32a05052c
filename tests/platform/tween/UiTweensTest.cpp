/*
 * Tweens the values of UI components on one object and checks them part of the way and at the end.
 * The tests add their components through Add, start linear tweens and step frames of 0.05 s.
 */
#include "platform/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

class UiTweensTest : public Testing::TweenTest {
protected:
    // Returns the component the object already has, and adds one only if there is none, so asking
    // again for a type does not give a second one.
    template <class T>
    T& Add() {
        return object_->GetComponent<T>() ? *object_->GetComponent<T>() : object_->AddComponent<T>();
    }
};

TEST_F(UiTweensTest, UiValuesReachTheirEnds) {
    auto& group = Add<Engine::CanvasGroup>();
    auto& image = Add<Engine::Image>();
    Add<Engine::RectTransform>();
    Tweens::Fade(group, 0, 0.2f)->SetEase(Ease::Linear);
    Tweens::Fill(image, 0.25f, 0.2f)->SetEase(Ease::Linear);
    Tweens::ColorTo(image, {1, 0, 0, 0.5f}, 0.2f)->SetEase(Ease::Linear);
    Tweens::MaterialFloat(image, "_Fill", 0.8f, 0.2f)->SetEase(Ease::Linear);
    Tweens::AnchoredMove(*object_->GetComponent<Engine::RectTransform>(), {40, 0}, 0.2f)->SetEase(Ease::Linear);
    // Half of 0.2 s has passed: the fill is half-way from 1 to 0.25, at 0.625, and the material
    // value half-way from 0 to 0.8, at 0.4. Three tweens work on the one image without disturbing
    // each other.
    Steps(2);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5);
    EXPECT_NEAR(image.FillAmount(), 0.625f, 1e-5);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 1e-5);
    EXPECT_NEAR(image.MaterialInstance().GetFloat("_Fill"), 0.4f, 1e-5);
    Steps(2);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(image.GetColor(), (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.MaterialInstance().GetFloat("_Fill"), 0.8f);
    EXPECT_EQ(object_->GetComponent<Engine::RectTransform>()->AnchoredPosition(), (Engine::Vec2{40, 0}));
}

// Six characters in 0.6 s are one for two steps, so six steps show three of them, "Hel".
TEST_F(UiTweensTest, ATypingEffectCountsTheVisibleCharactersUp) {
    auto& label = Add<Engine::Label>();
    label.SetText("Hello!");
    Tweens::MaxVisibleCharacters(label, 0, 6, 0.6f)->SetEase(Ease::Linear);
    Steps(2);
    EXPECT_EQ(label.MaxVisibleCharacters(), 1);
    Steps(4);
    EXPECT_EQ(label.VisibleRuns().front().text, "Hel");
    Steps(6);
    EXPECT_EQ(label.MaxVisibleCharacters(), 6);
}

TEST_F(UiTweensTest, AFadeOfARemovedComponentStopsTouchingIt) {
    auto& group = Add<Engine::CanvasGroup>();
    auto fade = Tweens::Fade(group, 0, 1);
    Steps(1);
    // The fade still has most of its second to run; after the next frame it must have ended by
    // itself.
    Engine::Destroy(group);
    Steps(1);
    EXPECT_FALSE(fade->IsActive());
}

}  // namespace
