#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::UI {

// A panel that drops in over a dimming overlay, stays a while and drops
// out; a tap can skip it at once (ForceHide), and whoever awaits it goes on.
class SkipablePanelAnim : public Engine::ClonableComponent<SkipablePanelAnim> {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> _vorlisk;
    Engine::Ref<Engine::GameObject> _content;
    float _appearDelay = 0.25f;
    Engine::Vec3 _appearFromPos{0, 700, 0};
    Engine::Ease _appearEase = Engine::Ease::Linear;
    float _appearDuration = 1;
    float _hideDelay = 2.5f;
    Engine::Vec3 _hideToPos{0, -700, 0};
    Engine::Ease _hideEase = Engine::Ease::Linear;
    float _hideDuration = 1;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Each ends when its motion has completed or was killed.
    Engine::Routine Show();
    Engine::Routine Hide();
    Engine::Routine ShowThenHide();
    void ForceHide();
    bool IsShowing() const { return isShowing_; }

protected:
    void OnRemoved() override;

private:
    // Until the tween has completed or was killed.
    static Engine::WaitWhile Running(Engine::TweenHandle tween);
    // Where the content rests and how dark the overlay is, as the template
    // has them before the first show moves them.
    void ReadRest();

    bool restRead_ = false;
    Engine::Vec3 contentLocalPos_{};
    float vorliskAlpha_ = 1;
    Engine::TweenHandle appearTween_, hideTween_;
    bool isShowing_ = false;
};

}  // namespace Velmoran::Game::UI
