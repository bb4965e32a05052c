/*
 * Exercises small components that start, queue or parameterise animations on skeleton tracks and
 * animators. A registered clip table gives the animations known lengths and scripted draws take
 * the place of chance, so a test can run the clock for a set time and know which animation or
 * value must come out. Skeleton tests follow the entries queued on track 0 through their next
 * links, while animator tests read parameters, the enabled flag or the list of recorded calls.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "presentation/ui/AnimFloatParamRandomiser.h"
#include "presentation/ui/AnimStartDelayRandomizer.h"
#include "presentation/ui/AnimatorCallbackToolbox.h"
#include "presentation/ui/AnimatorParamRandomizer.h"
#include "presentation/ui/SkeletonAnimRandomiser.h"
#include "presentation/ui/SkeletonAnimRunner.h"
#include "presentation/ui/SubAnimatorTrigger.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Animator;
using Engine::SkeletonAnimation;
using namespace Tovask::Helpers;

// The highest 32-bit draw, which lands on the top end of a range or the last value of a list,
// while a draw of 0 lands on the first. For the range 0.5 to 2 these give 2.0 and 0.5.
constexpr std::uint32_t kTopDraw = 0xFFFFFFFF;

// Skeletons of "Pets/fox", whose animations last 1 s unless listed; animators
// of "UI/chest", whose "open" state lasts 1 s.
class AnimationHelpersTest : public EngineTest {
protected:
    // The table is registered before any skeleton or animator is made, so the lengths are there
    // when a clip set is chosen.
    AnimationHelpersTest() {
        Engine::Resources::RegisterAsset("Animation/Clips", std::make_shared<Engine::TextAsset>(R"({
          "defaults": { "skeletonAnimationLength": 1.0 },
          "templates": { "Pets/fox": { "skeleton": { "jump": 0.4 } },
                         "UI/chest": { "states": { "open": { "length": 1.0 } } } } })"));
    }
    ~AnimationHelpersTest() override { Engine::Resources::UnregisterAsset("Animation/Clips"); }

    // Takes the object from the caller, so the skeleton can share it with the component under test
    // or sit on a template. Chest makes an object of its own instead.
    SkeletonAnimation& Skeleton(Engine::GameObject& object) {
        auto& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.SetClipSet("Pets/fox");
        return skeleton;
    }
    Animator& Chest(const std::string& name) {
        auto& animator = Engine::GameObject::Create(name)->AddComponent<Animator>();
        animator.SetClipSet("UI/chest");
        return animator;
    }
    // What track 0 plays after `seconds`.
    std::string PlayingAfter(SkeletonAnimation& skeleton, double seconds) {
        // The clock moves on with each call, so times add up: calls with 0.5 and then 1.0 look at
        // 0.5 s and 1.5 s. A track with nothing on it gives an empty string.
        runtime().RunFor(seconds);
        auto entry = skeleton.Current(0);
        return entry ? entry->animation : "";
    }
};

TEST_F(AnimationHelpersTest, AnAnimationSetReplacesTheTrackAndQueuesTheRestOnlyTheLastLooping) {
    auto fox = Engine::GameObject::Create("Fox");
    auto& skeleton = Skeleton(*fox);
    // Starts from a mix other than 0.35, so the check after DoAnimSet proves that the call changed
    // it. The two animations put on the track next give it something to replace.
    skeleton.SetDefaultMix(0.1f);
    skeleton.SetAnimation(0, "sleep", true);
    skeleton.AddAnimation(0, "yawn", false, 0);
    auto& runner = fox->AddComponent<SkeletonAnimRunner>();
    runner.animCommands = {{&skeleton, {"jump", "land", "idle"}, true}, {&skeleton, {"wave"}, false}};

    runner.DoAnimSet(0);
    EXPECT_FLOAT_EQ(skeleton.DefaultMix(), 0.35f);
    auto jump = skeleton.Current(0);
    ASSERT_EQ(jump->animation, "jump");  // the sleep and its queued yawn are gone
    auto land = jump->next;
    ASSERT_TRUE(land && land->next);
    auto idle = land->next;
    EXPECT_EQ(land->animation, "land");
    EXPECT_EQ(idle->animation, "idle");
    for (auto& entry : {jump, land, idle}) EXPECT_FLOAT_EQ(entry->mixDuration, 0.35f);
    EXPECT_EQ((std::vector<bool>{jump->loop, land->loop, idle->loop}), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(PlayingAfter(skeleton, 0.5), "land");  // after the 0.4 s jump
    // Now 1.5 s in: jump ended at 0.4 s and land, lasting the default 1 s, at 1.4 s.
    EXPECT_EQ(PlayingAfter(skeleton, 1.0), "idle");

    // Sets 0 and 1 exist, so 2 is the first index past the end. It is reported, and the track
    // keeps the very same entry.
    runner.DoAnimSet(2);
    EXPECT_EQ(ErrorsLogged("SkeletonAnimRunner: no animation set 2, obj:/Fox"), 1u);
    EXPECT_EQ(skeleton.Current(0), idle);
}

TEST_F(AnimationHelpersTest, RandomStartsQueueTheLoopAfterADelayFromTheirRange) {
    struct Case {
        std::uint32_t draw;
        double delay;
    };
    for (const Case& c : {Case{0, 0.5}, Case{kTopDraw, 2.0}}) {
        Engine::Random::Global().ScriptDraws({c.draw});
        // Set up on a template, so the copy has its fields filled in before it starts. The
        // skeleton reference points into the template, yet the copy's own skeleton is the one that
        // plays.
        auto templ = Engine::GameObject::CreateTemplate("Bird");
        auto& randomiser = templ->AddComponent<SkeletonAnimRandomiser>();
        randomiser.skel = &Skeleton(*templ);
        randomiser.animName = "flap";
        randomiser.timeRange = {0.5f, 2.0f};
        auto bird = Engine::Instantiate(*templ);
        auto& skeleton = *bird->GetComponent<SkeletonAnimation>();
        // Looks 0.1 s before and 0.1 s after the expected start: for a delay of 0.5 that is 0.4 s
        // and 0.6 s, for 2.0 it is 1.9 s and 2.1 s.
        EXPECT_EQ(PlayingAfter(skeleton, c.delay - 0.1), "") << c.delay;
        EXPECT_EQ(PlayingAfter(skeleton, 0.2), "flap") << c.delay;
        EXPECT_TRUE(skeleton.Current(0)->loop);
        Engine::Destroy(*bird);
    }
}

TEST_F(AnimationHelpersTest, ADelayedStartQueuesTheSkeletonsStartingAnimationAgain) {
    Engine::Random::Global().ScriptDraws({kTopDraw});  // the longest delay
    auto fox = Engine::GameObject::Create("Fox");
    // Added before the skeleton, so it begins first.
    auto& delayed = fox->AddComponent<AnimStartDelayRandomizer>();
    delayed.minDelay = 0.2f;
    delayed.maxDelay = 0.6f;
    auto& skeleton = Skeleton(*fox);
    skeleton.SetStartingAnimation("jump", false);
    Frames(1);
    auto first = skeleton.Current(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->animation, "jump");
    EXPECT_FALSE(first->loop);
    ASSERT_TRUE(first->next);
    // The first entry keeps the loop setting it was given, false; the one queued behind it loops
    // regardless.
    EXPECT_TRUE(first->next->loop);
    // The top draw gives the maximum delay of 0.6 s, and jump lasts 0.4 s, so by 0.7 s the queued
    // entry has taken over.
    runtime().RunFor(0.7);
    EXPECT_EQ(skeleton.Current(0), first->next);

    auto plain = Engine::GameObject::Create("Rock");
    auto& still = Skeleton(*plain);
    // This skeleton has no starting animation, so there is nothing to queue and the track stays
    // empty.
    plain->AddComponent<AnimStartDelayRandomizer>();
    Frames(1);
    EXPECT_FALSE(still.Current(0));
}

TEST_F(AnimationHelpersTest, StateBehavioursSetRandomParametersEachTimeTheirStateIsEntered) {
    auto& chest = Chest("Chest");
    auto ints = std::make_shared<AnimatorIntParamRandomizer>();
    ints->_paramName = "variant";
    ints->_paramValues = {3, 7};
    auto floats = std::make_shared<AnimFloatParamRandomiser>();
    floats->paramName = "offset";
    chest.AddBehaviour("open", ints);
    chest.AddBehaviour("open", floats);
    chest.AddBehaviour("closed", std::make_shared<AnimatorIntParamRandomizer>());  // no values: sets nothing

    // Each entry into "open" uses two draws, one per randomiser. The first pair is the highest and
    // gives 7 and 1, the second is 0 and gives 3 and 0.
    Engine::Random::Global().ScriptDraws({kTopDraw, kTopDraw, 0, 0});
    chest.SetTrigger("open");
    // No frame has run since the trigger: the state is entered, and its behaviours run, inside the
    // SetTrigger call.
    EXPECT_EQ(chest.GetInteger("variant"), 7);
    EXPECT_FLOAT_EQ(chest.GetFloat("offset"), 1);
    // Plays the state the animator is already in, which counts as entering it again and draws new
    // values.
    chest.Play("open");
    EXPECT_EQ(chest.GetInteger("variant"), 3);
    EXPECT_FLOAT_EQ(chest.GetFloat("offset"), 0);
    // The randomiser on "closed" was given no parameter name to look up, so the number of recorded
    // calls is compared instead.
    const size_t calls = chest.Calls().size();
    chest.Play("closed");
    EXPECT_EQ(chest.Calls().size(), calls + 1);  // the play alone
}

TEST_F(AnimationHelpersTest, EventHelpersTriggerSubAnimatorsAndDisableTheirAnimator) {
    auto& lid = Chest("Lid");
    auto& lock = Chest("Lock");
    auto host = Engine::GameObject::Create("Host");
    auto& trigger = host->AddComponent<SubAnimatorTrigger>();
    trigger.subAnimatorEntries = {{&lid, "open"}, {&lock, "shake"}};
    // With two entries, -1 and 2 fall outside the list on either side and are ignored; only 1
    // reaches an animator.
    for (int id : {-1, 2, 1}) trigger.TriggerAnimatorEntry(id);
    EXPECT_TRUE(lid.Calls().empty());
    EXPECT_EQ(lock.Calls(), (std::vector<std::string>{"SetTrigger shake"}));

    auto& toolbox = host->AddComponent<AnimatorCallbackToolbox>();
    // The toolbox sits on Host but acts on the animator assigned to it, here the one of Lid.
    toolbox._animator = &lid;
    toolbox.DisableAnimator();
    EXPECT_FALSE(lid.Enabled());
}

}  // namespace
}  // namespace Testing
