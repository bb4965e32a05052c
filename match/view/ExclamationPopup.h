#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"

namespace Velmoran::Game::Match {

// One praise pop-up. Showing it plays its animator's "appear", during which
// its picture springs up and fades away; the end event of "appear" puts it
// away again and tells whoever listens.
class ExclamationPopup final : public Engine::ClonableComponent<ExclamationPopup>,
                               public Engine::AnimationEventReceiver {
public:
    // The template whose clip table times the appear animation.
    static constexpr const char* ClipSet = "Prefabs/Level/ExclamationPopup";

    std::function<void(ExclamationPopup&)> ShowComplete;

    void Show();
    void OnAppearComplete();
    bool IsShowing() const { return isShowing_; }
    void OnAnimationEvent(const std::string& name) override;

protected:
    void OnCreate() override;

private:
    void PlayPop(float length);

    Engine::Ref<Engine::Animator> animator_;
    bool isShowing_ = false;
};

}  // namespace Velmoran::Game::Match
