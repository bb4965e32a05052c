#pragma once
#include <string>

#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "presentation/ui/GlintActivator.h"

namespace Tovask::Helpers {

// A glint played by the animator of its object: shining sets its bool
// parameter `_paramName`.
class AnimatorGlintActivator : public Engine::ClonableComponent<AnimatorGlintActivator, GlintActivator> {
public:
    std::string _paramName;

    void ShowGlint() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Tovask::Helpers
