#pragma once
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Tovask::Helpers {

// On an animator state: each time the state is entered, the parameter
// `_paramName` gets one of `_paramValues`, drawn at random (nothing when
// there are none).
template <class T>
class AnimatorParamRandomizer : public Engine::StateMachineBehaviour {
public:
    std::string _paramName;
    std::vector<T> _paramValues;

    void OnStateEnter(Engine::Animator& animator, const std::string& state) override {
        StateMachineBehaviour::OnStateEnter(animator, state);
        if (_paramValues.empty()) return;
        SetParam(animator, _paramName, _paramValues[Engine::Random::Range(0, static_cast<int>(_paramValues.size()))]);
    }

protected:
    virtual void SetParam(Engine::Animator& animator, const std::string& name, T value) = 0;
};

class AnimatorIntParamRandomizer : public AnimatorParamRandomizer<int> {
protected:
    void SetParam(Engine::Animator& animator, const std::string& name, int value) override {
        animator.SetInteger(name, value);
    }
};

}  // namespace Tovask::Helpers
