#include "platform/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::SkeletonAnimation;

class SkeletonAnimationTest : public Testing::EngineTest {
protected:
    SkeletonAnimationTest() {
        Engine::Resources::RegisterAsset("Animation/Clips", std::make_shared<Engine::TextAsset>(R"({
          "defaults": { "skeletonAnimationLength": 1.0 },
          "templates": { "Pets/fox": { "skeleton": { "jump": 0.4, "idle": 0.5 } } } })"));
        skeleton_ = &Engine::GameObject::Create("Fox")->AddComponent<SkeletonAnimation>();
        skeleton_->SetClipSet("Pets/fox");
    }
    ~SkeletonAnimationTest() override { Engine::Resources::UnregisterAsset("Animation/Clips"); }
    void Steps(int n) { Frames(n, 0.05); }
    // Counts the completions of an entry.
    std::shared_ptr<int> Count(const Engine::TrackEntryHandle& entry) {
        auto count = std::make_shared<int>(0);
        entry->onComplete = [count](Engine::TrackEntry&) { ++*count; };
        return count;
    }

    SkeletonAnimation* skeleton_;
};

TEST_F(SkeletonAnimationTest, QueuedEntriesFollowWhenThePreviousHasPlayedOrAfterTheirDelay) {
    auto jump = skeleton_->SetAnimation(0, "jump", false);
    auto idle = skeleton_->AddAnimation(0, "idle", true, 0);
    auto wave = skeleton_->AddAnimation(0, "wave", false, 0.3f);  // 0.3 s after idle starts
    EXPECT_EQ(jump->next, idle);
    EXPECT_FLOAT_EQ(jump->mixDuration, SkeletonAnimation::kDefaultMix);
    EXPECT_FLOAT_EQ(wave->duration, 1.0f);  // not listed: the default length
    auto jumps = Count(jump), idles = Count(idle);
    Steps(7);
    EXPECT_EQ(skeleton_->Current(0), jump);
    EXPECT_EQ(*jumps, 0);
    Steps(2);
    EXPECT_EQ(skeleton_->Current(0), idle);
    EXPECT_EQ(*jumps, 1);
    Steps(6);
    EXPECT_EQ(skeleton_->Current(0), wave);
    EXPECT_EQ(*idles, 0);  // cut before its first loop ended
}

TEST_F(SkeletonAnimationTest, ALoopingEntryCompletesEveryLoopAndTimeScalesStack) {
    auto idle = skeleton_->SetAnimation(0, "idle", true);
    auto idles = Count(idle);
    skeleton_->SetTimeScale(2);
    idle->timeScale = 0.5f;
    Steps(20);  // one second at an overall speed of 1
    EXPECT_EQ(*idles, 2);
    EXPECT_NEAR(idle->trackTime, 1.0, 1e-6);
}

TEST_F(SkeletonAnimationTest, SettingReplacesTheQueueAndAStartingAnimationPlaysOnBegin) {
    skeleton_->SetAnimation(0, "jump", false);
    skeleton_->AddAnimation(0, "idle", true, 0);
    auto wave = skeleton_->SetAnimation(0, "wave", false);
    Steps(20);
    EXPECT_EQ(skeleton_->Current(0), wave);

    auto& other = Engine::GameObject::Create("Cat")->AddComponent<SkeletonAnimation>();
    other.SetStartingAnimation("idle");
    Steps(1);
    ASSERT_NE(other.Current(0), nullptr);
    EXPECT_EQ(other.Current(0)->animation, "idle");
    EXPECT_TRUE(other.Current(0)->loop);
}

// Replaced entries are made over for later ones, as new, only once nobody
// holds them: a handle kept by its caller still tells what it played.
TEST_F(SkeletonAnimationTest, AHeldEntryIsNeverMadeOverByLaterOnes) {
    auto held = skeleton_->SetAnimation(0, "jump", false);
    held->timeScale = 0.5f;
    for (int i = 0; i < 10; ++i) {
        auto later = skeleton_->SetAnimation(0, i % 2 ? "idle" : "wave", true);
        EXPECT_NE(later, held);
        EXPECT_FLOAT_EQ(later->timeScale, 1.0f) << "made as new";
        EXPECT_EQ(later->next, nullptr);
        later->timeScale = 3;  // let go of, it may be made over as the next one
        Steps(1);
    }
    EXPECT_EQ(held->animation, "jump");
    EXPECT_FLOAT_EQ(held->timeScale, 0.5f);
}

// A character's idle cycle: each idle starts the next from its completion,
// which drops the completing entry while that still runs, and every third
// is a sequence of three. After the first rounds every entry is made over
// one dropped before.
TEST_F(SkeletonAnimationTest, AnIdleCycleStartedFromCompletionsMakesItsEntriesOverDroppedOnes) {
    std::vector<std::weak_ptr<Engine::TrackEntry>> seen;
    int made = 0, madeOver = 0, idles = 0;
    const auto take = [&](const Engine::TrackEntryHandle& entry) {
        const bool known = std::any_of(seen.begin(), seen.end(), [&](const auto& kept) { return kept.lock() == entry; });
        ++(known ? madeOver : made);
        if (!known) seen.push_back(entry);
        return entry;
    };
    std::function<void()> next;
    const auto whenDone = [&](Engine::TrackEntry&) { next(); };
    next = [&] {
        if (++idles % 3) {
            take(skeleton_->SetAnimation(0, "idle", false))->onComplete = whenDone;
            return;
        }
        take(skeleton_->SetAnimation(0, "jump", false));
        take(skeleton_->AddAnimation(0, "wave", false, 0));
        take(skeleton_->AddAnimation(0, "jump", false, 0))->onComplete = whenDone;
    };
    next();
    Steps(20 * 60);
    EXPECT_GE(made + madeOver, 50);
    EXPECT_LE(made, 4);
}

}  // namespace
