#pragma once
#include <string>

namespace Engine {

class Animator;

// Behaviour attached to one state of an animator's state machine: it hears
// the animator enter that state. Behaviours belong to the state machine, so
// copies of an animator share them.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace Engine
