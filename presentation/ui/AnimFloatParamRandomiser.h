#pragma once
#include <string>

#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Tovask::Helpers {

// On an animator state: each time the state is entered, the float parameter
// `paramName` gets a random value from 0 to 1.
class AnimFloatParamRandomiser : public Engine::StateMachineBehaviour {
public:
    std::string paramName;

    void OnStateEnter(Engine::Animator& animator, const std::string& state) override {
        StateMachineBehaviour::OnStateEnter(animator, state);
        animator.SetFloat(paramName, Engine::Random::Value());
    }
};

}  // namespace Tovask::Helpers
