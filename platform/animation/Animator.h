#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/ClipTable.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Engine {

// A stand-in for an animation state machine: it keeps its parameters,
// records what it is told, and times its states from the clip table of its
// template (see ClipTable), firing each state's named events at their times
// to the AnimationEventReceiver components of its object.
//
// Its one transition rule: a bool set to true, or a trigger, plays the state
// of the same name when the table knows one (a trigger waits until then, or
// until reset). States run on game time times the speed; a state that does
// not loop holds at its end. A disabled animator, or one on an inactive
// object, stands still.
class Animator : public ClonableComponent<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);

    // The template whose clip table times this animator (its resource path).
    const std::string& ClipSet() const { return clipSet_; }
    void SetClipSet(std::string templatePath) { clipSet_ = std::move(templatePath); }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Starts a state from a fraction of its length; events before that point
    // do not fire. An unknown state lasts the table's default length.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const { return state_; }
    float CurrentStateLength() const { return clip_.length; }
    float NormalizedTime() const;  // of the current state; past 1 for a looping one
    float StateLength(const std::string& state) const;
    // Called whenever a state starts, with its name.
    void AddStateEnterListener(std::function<void(Animator&, const std::string&)> listener);
    // A behaviour of the state machine's state `state`; copies keep it.
    void AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);

    // What it was told, in order ("SetBool break true", "SetTrigger close",
    // "Play explode 0"), for tests.
    const std::vector<std::string>& Calls() const { return calls_; }

protected:
    void OnUpdate() override;

private:
    bool Knows(const std::string& state) const;
    void Enter(const std::string& state, float normalizedTime);
    void Fire(const std::string& event);

    std::string clipSet_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> triggers_;
    float speed_ = 1;
    std::string state_;
    StateClip clip_;
    double time_ = 0;
    bool fresh_ = false;  // entered since the last step
    std::vector<std::function<void(Animator&, const std::string&)>> enterListeners_;
    std::multimap<std::string, std::shared_ptr<StateMachineBehaviour>, std::less<>> behaviours_;
    std::vector<std::string> calls_;
};

}  // namespace Engine
