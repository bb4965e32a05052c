/*
 * Tests the Animator against a small clip table given as a text asset, which holds state lengths,
 * loops and timed events. The fixture puts an Animator and an event log on one object; a test
 * starts a state, advances time in steps of 0.05 s and compares the events heard with their
 * arrival times. Expected times are therefore the engine time at which the state began plus the
 * event's time in the table.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::Animator;

// Notes every animation event with the time it arrived.
class EventLog : public Engine::ClonableComponent<EventLog>, public Engine::AnimationEventReceiver {
public:
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    void OnAnimationEvent(const std::string& name) override {
        char at[16];
        // Two decimals hide the rounding that builds up from adding 0.05 over and over, so times
        // can be compared as text.
        std::snprintf(at, sizeof at, "%.2f", Engine::Time::TimeSinceStart());
        heard->push_back(name + " " + at);
    }
};

class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest() {
        Engine::Resources::RegisterAsset("Animation/Clips", std::make_shared<Engine::TextAsset>(R"({
          "defaults": { "length": 0.25, "states": {
              "break": { "length": 0.5, "events": [ { "name": "OnBreakComplete", "time": 0.3 },
                                                     { "name": "OnAllAnimCompleted", "time": 0.5 } ] },
              "idle": { "length": 0.2, "loop": true, "events": [ { "name": "Blink", "time": 0.1 } ] } } },
          "templates": { "Prefabs/Level/CellAnomalies/jelly": { "states": {
              "break": { "length": 1.0, "events": [ { "name": "OnBreakComplete", "time": 0.8 } ] } } } } })"));
        animator_ = &object_->AddComponent<Animator>();
        heard_ = object_->AddComponent<EventLog>().heard;
    }
    ~AnimatorTest() override { Engine::Resources::UnregisterAsset("Animation/Clips"); }
    void Steps(int n) { Frames(n, 0.05); }
    // Kept apart from the log component, which goes with its object.
    const std::vector<std::string>& Heard() const { return *heard_; }

    std::shared_ptr<Engine::GameObject> object_ = Engine::GameObject::Create("Blocker");
    Animator* animator_;
    std::shared_ptr<std::vector<std::string>> heard_;
};

// Two steps pass first, so break starts at 0.10 and its events at 0.3 and 0.5 arrive at 0.40 and
// 0.60. A state that doesn't loop then rests at its end, with a normalized time of 1.
TEST_F(AnimatorTest, ABoolPlaysItsStateAndTheEventsFireAtTheTableTimes) {
    Steps(2);
    animator_->SetBool("break", true);
    EXPECT_EQ(animator_->CurrentState(), "break");
    EXPECT_FLOAT_EQ(animator_->CurrentStateLength(), 0.5f);
    Steps(12);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"OnBreakComplete 0.40", "OnAllAnimCompleted 0.60"}));
    EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 1);
    animator_->SetBool("break", true);  // already true: nothing new starts
    Steps(12);
    EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(AnimatorTest, ATemplatesOwnTableComesBeforeTheDefaults) {
    animator_->SetClipSet("Prefabs/Level/CellAnomalies/jelly");
    animator_->SetTrigger("break");
    EXPECT_FLOAT_EQ(animator_->CurrentStateLength(), 1.0f);
    Steps(20);
    // The template's break replaces the default one whole, events included, so OnAllAnimCompleted
    // isn't heard. States the template lacks fall back to the defaults: idle to its own 0.2, an
    // unknown name to the general 0.25.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"OnBreakComplete 0.80"}));
    EXPECT_FLOAT_EQ(animator_->StateLength("idle"), 0.2f);
    EXPECT_FLOAT_EQ(animator_->StateLength("unknown"), 0.25f);
}

TEST_F(AnimatorTest, PlayingFromAFractionSkipsEarlierEventsAndLoopsRepeatTheirs) {
    // 0.7 of the 0.5 s clip is 0.35 s, already past the event at 0.3. The one at 0.5 follows 0.15
    // s later.
    animator_->Play("break", 0.7f);
    Steps(4);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"OnAllAnimCompleted 0.15"}));
    animator_->Play("idle");
    Steps(8);
    EXPECT_EQ(Heard().size(), 3u);  // blinks at 0.1 and 0.3 s into the loop
    // Idle starts at 0.20, after the four steps, so its blinks come at 0.30 and 0.50.
    EXPECT_EQ(Heard().back(), "Blink 0.50");
}

TEST_F(AnimatorTest, ParametersTriggersAndSpeedAreKeptAndRecorded) {
    animator_->SetInteger("kind", 3);
    animator_->SetFloat("speed", 0.5f);
    animator_->SetTrigger("close");  // no such state: the trigger waits
    EXPECT_TRUE(animator_->IsTriggerSet("close"));
    animator_->ResetTrigger("close");
    EXPECT_FALSE(animator_->IsTriggerSet("close"));
    EXPECT_EQ(animator_->GetInteger("kind"), 3);
    EXPECT_EQ(animator_->GetFloat("speed"), 0.5f);
    EXPECT_FALSE(animator_->GetBool("break"));
    EXPECT_EQ(animator_->Calls(), (std::vector<std::string>{"SetInteger kind 3", "SetFloat speed 0.500000",
                                                             "SetTrigger close", "ResetTrigger close"}));
    // Playback speed is separate from the "speed" parameter set above, which only stores a value.
    animator_->SetSpeed(2);
    std::string entered;
    animator_->AddStateEnterListener([&entered](Animator&, const std::string& state) { entered = state; });
    animator_->SetBool("break", true);
    // No steps have run yet: the listener is called from within SetBool.
    EXPECT_EQ(entered, "break");
    Steps(5);
    EXPECT_EQ(Heard().size(), 2u);  // twice as fast: 0.5 s of clip in 0.25 s
}

TEST_F(AnimatorTest, AReceiverThatDestroysTheObjectEndsTheState) {
    class Destroyer : public Engine::ClonableComponent<Destroyer>, public Engine::AnimationEventReceiver {
    public:
        void OnAnimationEvent(const std::string&) override { Engine::Destroy(Object()); }
    };
    object_->AddComponent<Destroyer>();
    animator_->SetBool("break", true);
    // Twelve steps would cover both events of break, but the first destroys the object, so the
    // second must never be sent and the log stays at one.
    Steps(12);
    EXPECT_TRUE(object_->IsDestroyed());
    EXPECT_EQ(Heard().size(), 1u);
}

}  // namespace
