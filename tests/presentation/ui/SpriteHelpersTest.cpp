#include <gtest/gtest.h>

#include <set>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "presentation/ui/GraphicAnimation.h"
#include "presentation/ui/ImageSpriteCycler.h"
#include "presentation/ui/ViewVariants.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Tovask::Helpers;

class SpriteHelpersTest : public EngineTest {};

// Records the frames it is told to show, with their time.
class RecordingAnimation : public Engine::ClonableComponent<RecordingAnimation, GraphicAnimation> {
public:
    std::vector<std::pair<std::string, double>> shown;
    void SetSprite(const std::string& sprite) override { shown.emplace_back(sprite, Engine::Time::TimeSinceStart()); }
};

TEST_F(SpriteHelpersTest, AFrameAnimationShowsEachFrameInTurnAndKeepsTheLast) {
    auto object = Engine::GameObject::Create("Anim");
    auto& anim = object->AddComponent<RecordingAnimation>();
    anim.sprites = {"a", "b", "c"};
    Frames(1);
    const double start = anim.shown.at(0).second;
    runtime().RunFor(1);
    ASSERT_EQ(anim.shown.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(anim.shown[i].second - start, 0.2 * i, 1.5 / 60);
    EXPECT_FALSE(anim.IsPlaying());
}

// Playing on begin and when enabled used to run two routines over the same frames.
TEST_F(SpriteHelpersTest, PlayingAgainRestartsInsteadOfRunningTwice) {
    auto templ = Engine::GameObject::CreateTemplate("Anim");
    auto& original = templ->AddComponent<RecordingAnimation>();
    original.sprites = {"a", "b"};
    original.playWhenEnabled = true;
    auto object = Engine::Instantiate(*templ);  // enabled: plays
    auto& anim = *object->GetComponent<RecordingAnimation>();
    Frames(1);  // begins: plays again, from the start
    runtime().RunFor(1);
    std::vector<std::string> frames;
    for (auto& [sprite, at] : anim.shown) frames.push_back(sprite);
    EXPECT_EQ(frames, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(SpriteHelpersTest, AnImageAnimationShowsItsFramesAsTheOverrideSprite) {
    auto object = Engine::GameObject::Create("Anim");
    auto& image = object->AddComponent<Engine::Image>();
    image.SetSprite("base");
    auto& anim = object->AddComponent<ImageAnimation>();
    anim.sprites = {"f1", "f2"};
    Frames(1);
    EXPECT_EQ(image.OverrideSprite(), "f1");
    EXPECT_EQ(image.Sprite(), "base");
}

// The starting sprite used to be drawn from all but the last one.
TEST_F(SpriteHelpersTest, ASpriteCyclerMayStartOnAnySpriteAndCyclesThroughAll) {
    auto templ = Engine::GameObject::CreateTemplate("Cycler");
    auto& cycler = templ->AddComponent<ImageSpriteCycler>();
    cycler._sprites = {"0", "1", "2", "3"};
    cycler._image = &templ->AddComponent<Engine::Image>();
    std::set<std::string> starts;
    for (int i = 0; i < 60; ++i) {
        auto copy = Engine::Instantiate(*templ);
        starts.insert(copy->GetComponent<Engine::Image>()->Sprite());
        Engine::Destroy(*copy);
    }
    EXPECT_EQ(starts, (std::set<std::string>{"0", "1", "2", "3"}));

    auto copy = Engine::Instantiate(*templ);
    auto& image = *copy->GetComponent<Engine::Image>();
    std::set<std::string> cycled{image.Sprite()};
    for (int i = 0; i < 4; ++i) {
        runtime().RunFor(0.25);
        cycled.insert(image.Sprite());
    }
    EXPECT_EQ(cycled.size(), 4u);
}

// A part with a number of sprite looks.
class Looks : public Engine::ClonableComponent<Looks>, public IViewVariants {
public:
    int count = 0;
    std::optional<int> current;
    int ViewVariantsCount() const override { return count; }
    std::optional<int> CurrentViewVariant() const override { return current; }
    bool TrySetViewVariant(int ind) override {
        if (ind < 0 || ind >= count) return false;
        current = ind;
        return true;
    }
};

TEST_F(SpriteHelpersTest, AViewWithVariantsHasAsManyAsItsPoorestPart) {
    auto templ = Engine::GameObject::CreateTemplate("View");
    templ->AddComponent<ViewWithVariants>();
    auto a = Engine::GameObject::Create("A", templ.get());
    a->AddComponent<Looks>().count = 3;
    auto b = Engine::GameObject::Create("B", templ.get());
    b->AddComponent<Looks>().count = 5;
    auto view = Engine::Instantiate(*templ);
    auto& v = *view->GetComponent<ViewWithVariants>();
    EXPECT_EQ(v.ViewVariantsCount(), 3);
    EXPECT_FALSE(v.TrySetViewVariant(4));
    for (auto* part : view->GetComponentsInChildren<Looks>()) EXPECT_FALSE(part->current);
    EXPECT_TRUE(v.TrySetViewVariant(2));
    EXPECT_EQ(v.CurrentViewVariant(), 2);
    EXPECT_TRUE(v.SetRandomViewVariant());
}

}  // namespace
}  // namespace Testing
