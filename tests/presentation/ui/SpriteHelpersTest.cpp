/*
 * Checks the small components that choose, animate or colour sprites, along with the line helper
 * that stretches sparks between two points. Most tests build a template, instantiate it and read
 * the copy's renderer or image, since several of these components act as the copy is made. The
 * animations and the line helper also need frames to run, and their timing is compared with a
 * margin for the length of a frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Random.h"
#include "platform/CanvasGroup.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "presentation/ui/GraphicAnimation.h"
#include "presentation/ui/ImageSpriteCycler.h"
#include "presentation/ui/LineTargetHelper.h"
#include "presentation/ui/RandomSprite.h"
#include "presentation/ui/SetColors.h"
#include "presentation/ui/SpriteGetRealUV.h"
#include "presentation/ui/SpriteRandomizer.h"
#include "presentation/ui/SpriteRendererAnimation.h"
#include "presentation/ui/SpriteVariants.h"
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
    // Times are measured from the first frame shown, so the moment at which the component begins
    // doesn't matter.
    const double start = anim.shown.at(0).second;
    runtime().RunFor(1);
    ASSERT_EQ(anim.shown.size(), 3u);
    // Each frame lasts 0.2 seconds, so the three are due at 0, 0.2 and 0.4, give or take a frame
    // and a half.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(anim.shown[i].second - start, 0.2 * i, 1.5 / 60);
    // The second that has passed is far more than the 0.6 seconds of three frames, so an animation
    // that looped would still be playing and would have shown more than three.
    EXPECT_FALSE(anim.IsPlaying());
}

// Playing on begin and again when enabled restarts the one routine; two never run over the same frames.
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
    // The first "a" comes from enabling, the second "a" and the "b" from the restart. Had the
    // first routine lived on, "b" would be there twice.
    EXPECT_EQ(frames, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(SpriteHelpersTest, AnImageAnimationShowsItsFramesAsTheOverrideSprite) {
    auto object = Engine::GameObject::Create("Anim");
    auto& image = object->AddComponent<Engine::Image>();
    image.SetSprite("base");
    auto& anim = object->AddComponent<ImageAnimation>();
    anim.sprites = {"f1", "f2"};
    // The animation finds the image on its own object. Its frames go over the image's own sprite,
    // which has to stay as it was.
    Frames(1);
    EXPECT_EQ(image.OverrideSprite(), "f1");
    EXPECT_EQ(image.Sprite(), "base");
}

// The starting sprite is drawn from all of them, the last one included.
TEST_F(SpriteHelpersTest, ASpriteCyclerMayStartOnAnySpriteAndCyclesThroughAll) {
    auto templ = Engine::GameObject::CreateTemplate("Cycler");
    auto& cycler = templ->AddComponent<ImageSpriteCycler>();
    cycler._sprites = {"0", "1", "2", "3"};
    cycler._image = &templ->AddComponent<Engine::Image>();
    std::set<std::string> starts;
    // If the four sprites are equally likely, the chance that 60 copies miss a given one is 0.75
    // to the power of 60, about 3 in 100 million, so a missing start means it can't be drawn.
    for (int i = 0; i < 60; ++i) {
        auto copy = Engine::Instantiate(*templ);
        starts.insert(copy->GetComponent<Engine::Image>()->Sprite());
        Engine::Destroy(*copy);
    }
    EXPECT_EQ(starts, (std::set<std::string>{"0", "1", "2", "3"}));

    auto copy = Engine::Instantiate(*templ);
    auto& image = *copy->GetComponent<Engine::Image>();
    // The start sprite is random, so only the set of sprites is compared, not their order. It
    // counts as the first, and three more have to turn up within the next second.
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
    // Empty until a variant has been accepted, which is how the test below tells an untouched part
    // from one set to variant 0.
    std::optional<int> current;
    int ViewVariantsCount() const override { return count; }
    std::optional<int> CurrentViewVariant() const override { return current; }
    bool TrySetViewVariant(int ind) override {
        // A refused index leaves the current variant as it was.
        if (ind < 0 || ind >= count) return false;
        current = ind;
        return true;
    }
};

TEST_F(SpriteHelpersTest, AViewWithVariantsHasAsManyAsItsPoorestPart) {
    auto templ = Engine::GameObject::CreateTemplate("View");
    templ->AddComponent<ViewWithVariants>();
    auto a = Engine::GameObject::Create("A", templ.get());
    // Three looks here and five in the other part: only 0 to 2 exist in both, so the view may
    // offer just three.
    a->AddComponent<Looks>().count = 3;
    auto b = Engine::GameObject::Create("B", templ.get());
    b->AddComponent<Looks>().count = 5;
    auto view = Engine::Instantiate(*templ);
    auto& v = *view->GetComponent<ViewWithVariants>();
    EXPECT_EQ(v.ViewVariantsCount(), 3);
    EXPECT_FALSE(v.TrySetViewVariant(4));
    // Variant 4 exists in B but not in A. The view must refuse it before it touches either part,
    // or the two would end up with different looks.
    for (auto* part : view->GetComponentsInChildren<Looks>()) EXPECT_FALSE(part->current);
    EXPECT_TRUE(v.TrySetViewVariant(2));
    EXPECT_EQ(v.CurrentViewVariant(), 2);
    EXPECT_TRUE(v.SetRandomViewVariant());
}

TEST_F(SpriteHelpersTest, ASpriteRendererAnimationShowsItsFramesInTheGroupsAlpha) {
    auto object = Engine::GameObject::Create("Torch");
    auto& renderer = object->AddComponent<Engine::SpriteRenderer>();
    // The colour differs in each channel, so the last check can tell that the group changes the
    // alpha and leaves the rest.
    renderer.SetColor({1, 0.5f, 0, 1});
    auto& anim = object->AddComponent<SpriteRendererAnimation>();
    anim.sprites = {"f1", "f2"};
    Frames(1);
    EXPECT_EQ(renderer.Sprite(), "f1");
    EXPECT_FLOAT_EQ(renderer.Alpha(), 1);  // no group: its own alpha
    // The group is added only after the first frame has been shown, so both ways of finding the
    // alpha are seen on the same renderer.
    auto& group = object->AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.4f);
    anim.canvasGroup = &group;
    // A quarter of a second takes the animation past its frame time of 0.2 and on to the second
    // sprite, which is shown with the group's alpha of 0.4.
    runtime().RunFor(0.25);
    EXPECT_EQ(renderer.Sprite(), "f2");
    EXPECT_EQ(renderer.GetColor(), (Engine::Color{1, 0.5f, 0, 0.4f}));
}

TEST_F(SpriteHelpersTest, SpriteVariantsAndRandomSpritesPickFromTheirListsOnly) {
    auto templ = Engine::GameObject::CreateTemplate("Leaf");
    templ->AddComponent<Engine::SpriteRenderer>().SetSprite("plain");
    templ->AddComponent<SpriteVariants>()._sprites = {"green", "red"};
    auto leaf = Engine::Instantiate(*templ);
    auto& variants = *leaf->GetComponent<SpriteVariants>();
    auto& renderer = *leaf->GetComponent<Engine::SpriteRenderer>();
    // Making the copy chooses nothing: the renderer keeps its sprite and there is no current
    // variant until one is set.
    EXPECT_FALSE(variants.CurrentViewVariant());
    // The two values lie just outside the valid range of 0 to 1 for a list of two.
    for (int bad : {-1, 2}) EXPECT_FALSE(variants.TrySetViewVariant(bad));
    EXPECT_EQ(renderer.Sprite(), "plain");
    EXPECT_TRUE(variants.TrySetViewVariant(1));
    EXPECT_EQ(renderer.Sprite(), "red");
    EXPECT_EQ(variants.CurrentViewVariant(), 1);

    auto rock = Engine::GameObject::CreateTemplate("Rock");
    rock->AddComponent<Engine::SpriteRenderer>().SetSprite("plain");
    rock->AddComponent<RandomSprite>()._variants = {"a", "b"};
    // Both components write to the same renderer as the copy is made, and the one added later has
    // the last word.
    rock->AddComponent<SpriteRandomizer>()._variants = {"", "c", ""};  // empty slots are dropped
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        auto copy = Engine::Instantiate(*rock);
        seen.insert(copy->GetComponent<Engine::SpriteRenderer>()->Sprite());
        // The empty slots are removed from the copy's own list, not just passed over while
        // drawing.
        EXPECT_EQ(copy->GetComponent<SpriteRandomizer>()->_variants, std::vector<std::string>{"c"});
        Engine::Destroy(*copy);
    }
    EXPECT_EQ(seen, std::set<std::string>{"c"});  // the randomizer came last

    // Once its only slot is dropped, the randomizer has nothing to draw from and must leave the
    // sprite that RandomSprite picked.
    rock->GetComponent<SpriteRandomizer>()->_variants = {""};
    std::set<std::string> random;
    // If both are equally likely, 20 copies all show the same one about twice in a million runs.
    for (int i = 0; i < 20; ++i) random.insert(Engine::Instantiate(*rock)->GetComponent<Engine::SpriteRenderer>()->Sprite());
    EXPECT_EQ(random, (std::set<std::string>{"a", "b"}));
}

TEST_F(SpriteHelpersTest, TheRealUVIsTheSpritesRectangleInItsTextureOnTheRenderersOwnMaterial) {
    // The first sprite is a part of a larger texture, starting at x = 128. The second has no
    // rectangle, so its own size from the origin is expected: 0, 0, 16, 16.
    Engine::Sprites::Register({"coin", {64, 32}, 100, Engine::Rect{128, 0, 64, 32}});
    Engine::Sprites::Register({"gem", {16, 16}, 100, std::nullopt});
    auto shared = std::make_shared<Engine::Material>("Shine");
    struct Case {
        std::string sprite;
        Engine::Vec4 rect;
    };
    for (const Case& c : {Case{"coin", {128, 0, 64, 32}}, Case{"gem", {0, 0, 16, 16}}}) {
        auto object = Engine::GameObject::Create(c.sprite);
        auto& renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(c.sprite);
        // Both renderers are given the same material on purpose. Writing the rectangle into it
        // would give the two sprites one shared value, so each renderer must end up with a
        // material of its own.
        renderer.SetMaterial(shared);
        object->AddComponent<SpriteGetRealUV>().spriteRenderer = &renderer;
        Frames(1);
        EXPECT_EQ(renderer.GetMaterial()->GetVector(SpriteGetRealUV::kSpriteRectProperty), c.rect) << c.sprite;
    }
    EXPECT_FALSE(shared->HasProperty(SpriteGetRealUV::kSpriteRectProperty));
}

TEST_F(SpriteHelpersTest, SetColorsColoursParticlesLinesAndSpritesAndSkipsOthers) {
    auto object = Engine::GameObject::Create("Beam");
    auto& particles = object->AddComponent<Engine::ParticleSystem>();
    auto& line = object->AddComponent<Engine::LineRenderer>();
    auto& sprite = object->AddComponent<Engine::SpriteRenderer>();
    auto& image = object->AddComponent<Engine::Image>();
    auto& colors = object->AddComponent<SetColors>();
    // The image is a component that SetColors doesn't colour, and the last entry is null. Both
    // have to be passed over without stopping the rest.
    colors.ColoringComponetns = {&particles, &line, &sprite, &image, nullptr};
    const Engine::Color blue{0, 0, 1, 0.5f};
    colors.SetColor(blue);
    EXPECT_EQ(particles.GetSettings().startColor, blue);
    EXPECT_EQ(line.StartColor(), blue);
    // A line has a colour at each end, and both must be set or it would fade from one to the
    // other.
    EXPECT_EQ(line.EndColor(), blue);
    EXPECT_EQ(sprite.GetColor(), blue);
    EXPECT_EQ(image.GetColor(), Engine::Color::White());
}

TEST_F(SpriteHelpersTest, ALineTargetStretchesItsSparksBetweenItsEnds) {
    auto templ = Engine::GameObject::CreateTemplate("Line");
    templ->AddComponent<Engine::LineRenderer>();
    auto source = Engine::GameObject::Create("Source", templ.get());
    auto target = Engine::GameObject::Create("Target", templ.get());
    // Puts the target 2 units straight above the source. The length of 2 gives the scale and the
    // rate checked below.
    target->SetLocalPosition({0, 2, 0});
    auto sparks = Engine::GameObject::Create("Sparks", templ.get());
    auto& helper = templ->AddComponent<LineTargetHelper>();
    // These references point into the template. In a copy they must lead to the copy's own
    // children, which is why the copy's sparks are looked up by name and the template's are
    // checked again at the end.
    helper.source = source.get();
    helper.target = target.get();
    helper.LineSparks = sparks.get();
    helper.LineSparksSystem = &sparks->AddComponent<Engine::ParticleSystem>();
    helper.ratePerLength = 15;

    auto line = Engine::Instantiate(*templ);
    auto* copySparks = line->FindChild("Sparks");
    EXPECT_EQ(copySparks->LocalScale(), (Engine::Vec3{0, 0, 0}));  // hidden until the first frame
    Frames(1);
    EXPECT_EQ(line->GetComponent<Engine::LineRenderer>()->Positions(), (std::vector<Engine::Vec3>{{0, 0, 0}, {0, 2, 0}}));
    // The sparks sit halfway between the ends and are stretched along x by the length: the middle
    // of 0 and 2 is 1, and the scale in x is 2.
    EXPECT_EQ(copySparks->LocalPosition(), (Engine::Vec3{0, 1, 0}));
    EXPECT_EQ(copySparks->LocalScale(), (Engine::Vec3{2, 1, 1}));
    // The factor turns radians into degrees, so this is 90 - 180 = -90, which lays the x axis of
    // the sparks along the vertical line.
    EXPECT_NEAR(copySparks->LocalRotation(), 90 - 3.14159265f * 57.29578f, 1e-3);
    // 15 particles for each unit of length, times the length of 2, make 30.
    EXPECT_FLOAT_EQ(copySparks->GetComponent<Engine::ParticleSystem>()->GetSettings().rateOverTime, 30);
    EXPECT_FLOAT_EQ(sparks->GetComponent<Engine::ParticleSystem>()->GetSettings().rateOverTime, 10);  // the template's untouched
}

}  // namespace
}  // namespace Testing
