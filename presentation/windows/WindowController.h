#pragma once
#include <cstdint>
#include <string>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowType.h"
#include "common/WindowState.h"

namespace Quenzal::Common::UI {

// What every pop-up window shares, on the root of its template beside the
// window's own component: its state, its show and hide animations, whether
// its controls take input, what happens to it once hidden, and the window
// events through which the manager, tutorials and features follow it.
//
// Every state change fires its own event (Window_Appear, Window_Show,
// Window_Disapper, Window_Hide) and then Window_StateChange, unless a
// listener of the first has already moved the window on; the manager keeps
// its stack from Window_StateChange alone.
class WindowController : public Engine::ClonableComponent<WindowController> {
public:
    using WindowState = UI::WindowState;
    enum class StartAnimType : int32_t {
        NoAnim = 0,
        ScaleUp = 1,
        FromLeft = 2,
        FromRight = 3,
        FromTop = 4,
        FromDown = 5,
        RotateScaleUp = 6,
        EventStartShow = 7,
    };
    enum class EndAnimType : int32_t { NoAnim = 0, ScaleDown = 1, ToLeft = 2, ToRight = 3, ToTop = 4, ToDown = 5, FadeOut = 6 };
    enum class HideActionType : int32_t { Deactivate = 0, Destroy = 1, None = 2 };

    // The animation timings, the same for every window.
    static constexpr float ShowFadeTime = 0.125f;
    static constexpr float ShowScaleTime = 0.1f;
    static constexpr float ShowMoveTime = 0.5f;
    static constexpr float ShowRotateTime = 0.5f;
    static constexpr float ShowOffset = 3000;
    static constexpr float ShowShakePosTime = 0.35f;
    static constexpr float ShowShakeScaleTime = 1.5f;
    static constexpr float ShowScaleDown = 0.015f;
    static constexpr float ShakeForce = 200;
    static constexpr float HideFadeDelay = 0.136f;
    static constexpr float HideMoveFadeTime = 1.5f;
    static constexpr float HideOffset = 3000;

    // Set on the template.
    WindowType Type = WindowType::None;
    // A click on it hides the window.
    Engine::Ref<Engine::Button> HideButton;
    StartAnimType StartAnim = StartAnimType::FromLeft;
    EndAnimType EndAnim = EndAnimType::ScaleDown;
    // A click on the dimming background (or the back key) may close it.
    bool BackgroundHide = false;
    // The window's own close button, which closes it through the window's
    // own choice; the back key presses it when the window does not close by
    // the background.
    Engine::Ref<Engine::Button> CloseButton;
    HideActionType HideAction = HideActionType::Deactivate;
    // The window's own sorting canvas; its order is the window's order.
    Engine::Ref<Engine::Canvas> OverrideCanvas;
    // The highest sorting order used inside the window.
    int32_t MaxOrderInLayer = 0;
    bool WithBackground = false;
    // Placed under the scene's "UICanvas" and kept last among its siblings.
    bool WithParent = false;
    // Moved under the manager's object once hidden.
    bool ParentOnHide = true;

    WindowController() = default;
    WindowController(const WindowController& other);

    WindowState State() const { return state_; }
    bool IsSuspended() const { return state_ == WindowState::Suspended; }
    bool IsVisible() const { return state_ == WindowState::Shown; }
    bool IsInteractable() const { return state_ == WindowState::Appear || state_ == WindowState::Shown; }
    Engine::RectTransform* CachedTransform() const { return transform_.Get(); }
    void SetTransform(Engine::RectTransform* transform) { transform_ = transform; }
    // The sorting order of its own canvas, 0 without one.
    int Order() const;

    // From Hidden or Suspended only.
    void Show() { Show(false); }
    // From any state; Shown within the call.
    void ForceShow() { Show(true); }
    // From Shown only.
    void Hide() { Hide(false); }
    // From any state; Hidden within the call.
    void ForceHide() { Hide(true); }
    // Drops the running animation unfinished and goes Hidden where it is.
    void Kill();
    // Plays the hide animation but stays open.
    void Suspend();
    void WakeUp();
    void DelayedShow(float delay);
    // Activating an uninitialised window initialises it.
    void SetActive(bool active);
    void SetControlState(bool enabled);
    // Finishes and drops the running animation without its inner steps.
    void ResetSequence();
    // A window still appearing is hidden as soon as it is shown; in any other
    // state this does nothing.
    void HideWhenShown();

    std::string ToString() const;
    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void Init();
    void Show(bool force);
    void Hide(bool force);
    void OnHidden();
    void OnShownStep();
    void ChangeState(WindowState state, bool force);
    void FireStateEvent(WindowState state);
    void ApplyHideAction();
    Engine::SequenceHandle BuildShow();
    Engine::SequenceHandle BuildHide();
    float ShownTime() const;

    WindowState state_ = WindowState::Hidden;
    Engine::Ref<Engine::RectTransform> transform_;
    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::SequenceHandle seq_;
    bool inited_ = false;
    bool hideWhenShown_ = false;
};

}  // namespace Quenzal::Common::UI
