/*
 * Plays named states against the clip table and reports what happens in them. Play, SetBool and
 * SetTrigger lead to Enter, which loads the state's clip and tells behaviours and listeners;
 * OnUpdate then advances time_ each frame and passes the events it crosses to Fire. Integers and
 * floats are just stored and start nothing. Setters, Play and fired events are also written to
 * calls_ in order.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/internal/FrameTime.h"
#include "platform/internal/ValueOr.h"

namespace Engine {

// A copy keeps the parameters and the state behaviours, not what the original was playing or who listened.
Animator::Animator(const Animator& other)
    : ClonableComponent(other),
      clipSet_(other.clipSet_),
      bools_(other.bools_),
      ints_(other.ints_),
      floats_(other.floats_),
      speed_(other.speed_),
      behaviours_(other.behaviours_) {}

void Animator::SetBool(const std::string& name, bool value) {
    calls_.push_back("SetBool " + name + (value ? " true" : " false"));
    // Read before the write, because only a change from false to true starts the state: setting
    // true twice enters it once, while true, false, true enters it twice.
    const bool was = ValueOr(bools_, name, false);
    bools_[name] = value;
    if (value && !was && Knows(name)) Enter(name, 0);
}

bool Animator::GetBool(const std::string& name) const { return ValueOr(bools_, name, false); }

void Animator::SetInteger(const std::string& name, int value) {
    calls_.push_back("SetInteger " + name + " " + std::to_string(value));
    ints_[name] = value;
}

int Animator::GetInteger(const std::string& name) const { return ValueOr(ints_, name, 0); }

void Animator::SetFloat(const std::string& name, float value) {
    calls_.push_back("SetFloat " + name + " " + std::to_string(value));
    floats_[name] = value;
}

float Animator::GetFloat(const std::string& name) const { return ValueOr(floats_, name, 0.0f); }

void Animator::SetTrigger(const std::string& name) {
    calls_.push_back("SetTrigger " + name);
    // A known state starts at once and leaves no trigger set. An unknown name is stored, and
    // IsTriggerSet reports it until it is erased.
    if (Knows(name)) {
        triggers_.erase(name);
        Enter(name, 0);
    } else {
        triggers_[name] = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    calls_.push_back("ResetTrigger " + name);
    triggers_.erase(name);
}

bool Animator::IsTriggerSet(const std::string& name) const { return ValueOr(triggers_, name, false); }

void Animator::Play(const std::string& state, float normalizedTime) {
    calls_.push_back("Play " + state + " " + std::to_string(normalizedTime));
    Enter(state, normalizedTime);
}

float Animator::NormalizedTime() const {
    // A clip without length counts as finished. Looping does not wrap time_, so 3 s into a 2 s
    // loop gives 1.5.
    return clip_.length > 0 ? static_cast<float>(time_ / clip_.length) : 1.0f;
}

float Animator::StateLength(const std::string& state) const {
    auto clip = AnimationClips::Table().State(clipSet_, state);
    return clip ? clip->length : AnimationClips::Table().DefaultLength();
}

void Animator::AddStateEnterListener(std::function<void(Animator&, const std::string&)> listener) {
    enterListeners_.push_back(std::move(listener));
}

void Animator::AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    behaviours_.emplace(state, std::move(behaviour));
}

bool Animator::Knows(const std::string& state) const {
    return AnimationClips::Table().State(clipSet_, state).has_value();
}

// Sets the state, clip and time before any callback runs, so callbacks can query the new state or
// start another.
void Animator::Enter(const std::string& state, float normalizedTime) {
    const auto& table = AnimationClips::Table();
    state_ = state;
    // The clip is copied, so a later SetClipSet affects just the states entered after it.
    clip_ = table.State(clipSet_, state).value_or(StateClip{table.DefaultLength(), false, {}});
    // Turns the fraction into seconds: 0.5 of a 2 s clip starts at 1 s, and a negative fraction
    // starts at 0.
    time_ = std::max(0.0f, normalizedTime) * clip_.length;
    fresh_ = true;  // events right at the start fire on the first step
    auto [first, last] = behaviours_.equal_range(state);
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    for (auto it = first; it != last; ++it) behaviours.push_back(it->second);
    for (auto& behaviour : behaviours) behaviour->OnStateEnter(*this, state);
    // Iterates over a copy because a listener may add another, which could reallocate the original
    // vector.
    auto listeners = enterListeners_;
    for (auto& listener : listeners) listener(*this, state);
}

void Animator::OnUpdate() {
    ClonableComponent::OnUpdate();
    if (state_.empty()) return;
    const double before = time_;
    const double length = clip_.length;
    // Game time: a time scale or speed of 0 stops the state.
    double after = before + Time::DeltaTime() * speed_;
    if (!clip_.loop && after > length) after = length;
    time_ = after;
    // Standing still or running backwards fires nothing. Returning before fresh_ is cleared keeps
    // the start events for the first step that moves forward.
    if (after <= before) return;
    const bool fresh = std::exchange(fresh_, false);
    const std::string playing = state_;
    // Each loop passed fires its events again.
    const double first = length > 0 && clip_.loop ? std::floor(std::max(0.0, before) / length) : 0;
    // Walks through every loop the step touches. With a 1 s looping clip and an event at 0.25, a
    // step from 0.9 to 2.3 starts in loop 0, where the event has passed, then fires it at 1.25 and
    // 2.25.
    for (double loop = first;; ++loop) {
        for (const ClipEvent& e : clip_.events) {
            const double at = loop * length + e.time;
            // Frame times sum a hair short of round values: that close counts as reached.
            const bool ahead = fresh && loop == first ? at + 1e-6 >= before : !HasReached(before, at);
            if (ahead && HasReached(after, at)) {
                Fire(e.name);
                if (state_ != playing || IsDestroyed()) return;  // a receiver moved it on
            }
        }
        // A looping clip of zero length would never get past the step's end, so it leaves after
        // one pass.
        if (!clip_.loop || length <= 0 || (loop + 1) * length > after) break;
    }
}

// The event is recorded even when no component receives it. The IsDestroyed test skips a component
// that an earlier receiver destroyed.
void Animator::Fire(const std::string& event) {
    calls_.push_back("Event " + event);
    auto components = Object().Components();  // a receiver may add or remove components
    for (auto& component : components)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get()); receiver && !component->IsDestroyed())
            receiver->OnAnimationEvent(event);
}

}  // namespace Engine
