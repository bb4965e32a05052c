#pragma once
#include <functional>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Quenzal::Common::UI {

class WindowManager;

// The single dimming layer the manager shows behind windows that ask for it
// (template "UI/Common/BlackScreen"). A click on it asks the manager to close
// the top window. Only the manager calls it.
class WindowBackground : public Engine::ClonableComponent<WindowBackground> {
public:
    // Set on the template.
    float WaitTime = 0.15f;
    float FadeTime = 0.5f;
    Engine::Ref<Engine::Canvas> OverrideCanvas;

    WindowBackground() = default;
    WindowBackground(const WindowBackground& other);

    void Init(WindowManager& owner);
    void Show(bool force);
    void Hide(bool force);
    // Finishes any fade and deactivates the object.
    void Resetup();
    Engine::RectTransform* CachedTransform() const { return Object().GetComponent<Engine::RectTransform>(); }
    bool IsShown() const { return shown_; }

    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    // A running fade ends at its end value and runs its own completion once.
    void ResetFade();
    void StartFade(float alpha, std::function<void()> completion);
    void CompleteShow();
    void CompleteHide();

    Engine::Ref<Engine::CanvasGroup> group_;
    Engine::TweenHandle fade_;
    bool shown_ = false;
};

}  // namespace Quenzal::Common::UI
