/*
 * Drives a window through its states and builds the show and hide animations that go with them.
 * Show leads through Appear to Shown, Hide through Disapper to Hidden, and each change goes
 * through ChangeState, which sets interactivity, fires events and applies the hide action. The
 * sequence in seq_ carries both the animation and the callback for the next state, so the old one
 * is reset before another is built. Event handlers run inside ChangeState and may change the state
 * again, which is why it is rechecked afterwards.
 */
#include "presentation/windows/WindowController.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/WindowEvents.h"
#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/TweenHelper.h"
#include "presentation/windows/WindowManager.h"

namespace Quenzal::Common::UI {

using Engine::Vec2;
using Engine::Vec3;
using Utils::Log;
using Utils::LogTag;

namespace {

// The slide of FromLeft .. FromDown and of ToLeft .. ToDown, which share their values.
Vec2 SlideDirection(int32_t kind) {
    // The direction is the side a window comes from or leaves to: with {0, 1} a show starts at
    // +ShowOffset in y and a hide ends at +HideOffset.
    switch (kind) {
        case 3: return {1, 0};
        case 4: return {0, 1};
        case 5: return {0, -1};
        default: return {-1, 0};
    }
}

Vec3 Flat(Vec2 v) { return {v.x, v.y, 0}; }

// A positional shake after a slide-in, against the direction it came from.
Engine::TweenHandle SettleShake(Engine::GameObject& object, Vec2 direction, float duration, float force) {
    return Engine::Tweens::ShakePosition(
        object, duration,
        {.strength = Flat(direction * -force), .vibrato = 5, .randomness = 0, .snapping = true, .fadeOut = true});
}

Engine::TweenHandle SettlePunch(Engine::GameObject& object, Vec2 direction, float amount) {
    auto punch = Engine::Tweens::PunchScale(object, Flat(direction * amount), WindowController::ShowShakeScaleTime, 5, 1);
    punch->SetEase(Engine::Ease::InOutBounce);
    return punch;
}

}  // namespace

// Copies the settings and the rectangle but not state_, inited_, canvasGroup_ or seq_, so a clone
// goes through its own Init and shares no running animation with its source.
WindowController::WindowController(const WindowController& other)
    : ClonableComponent(other),
      Type(other.Type),
      HideButton(other.HideButton),
      StartAnim(other.StartAnim),
      EndAnim(other.EndAnim),
      BackgroundHide(other.BackgroundHide),
      CloseButton(other.CloseButton),
      HideAction(other.HideAction),
      OverrideCanvas(other.OverrideCanvas),
      MaxOrderInLayer(other.MaxOrderInLayer),
      WithBackground(other.WithBackground),
      WithParent(other.WithParent),
      ParentOnHide(other.ParentOnHide),
      transform_(other.transform_) {}

void WindowController::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(HideButton, CloseButton, OverrideCanvas, transform_);
}

int WindowController::Order() const {
    auto* canvas = OverrideCanvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

std::string WindowController::ToString() const { return Object().Name(); }

void WindowController::OnCreate() {
    if (Type == WindowType::None) Log::TraceError(LogTag::Window, &Object(), "WindowController: Unknown window type!");
    Init();
}

void WindowController::OnRemoved() {
    seq_ = TweenHelper::ResetSequence(seq_, false);
    WindowManager::Unregister(*this);
}

void WindowController::Init() {
    // Show, DelayedShow and SetActive call this too, so a window used before OnCreate is still
    // ready; the flag keeps the listener and the registration from being added twice.
    if (inited_) return;
    if (!transform_) transform_ = Object().GetComponent<Engine::RectTransform>();
    canvasGroup_ = Object().GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = &Object().AddComponent<Engine::CanvasGroup>();
    if (auto* button = HideButton.Get()) {
        Engine::Ref<WindowController> self(this);
        button->AddListener([self] {
            if (auto* window = self.Get()) window->Hide();
        });
    }
    WindowManager::Register(*this);
    inited_ = true;
}

void WindowController::ChangeState(WindowState state, bool force) {
    if (state == state_) return;
    state_ = state;
    // A hide requested during Appear survives only into Shown; any other state cancels it.
    if (state != WindowState::Appear && state != WindowState::Shown) hideWhenShown_ = false;
    if (auto* group = canvasGroup_.Get()) group->SetInteractable(IsInteractable());
    FireStateEvent(state);
    // A handler of the first event may already have moved the window on. The outdated state is
    // then not announced, and the hide action runs only if the window is still Hidden.
    if (state_ == state)
        Events::EventManager::Fire(Events::Window_StateChange{Engine::Ref<WindowController>(this), state, force});
    if (state_ == WindowState::Hidden) ApplyHideAction();
}

void WindowController::FireStateEvent(WindowState state) {
    const Engine::Ref<WindowController> self(this);
    switch (state) {
        case WindowState::Hidden: Events::EventManager::Fire(Events::Window_Hide{self}); break;
        case WindowState::Appear:
            if (!Object().ActiveSelf()) Object().SetActive(true);
            Events::EventManager::Fire(Events::Window_Appear{self});
            break;
        case WindowState::Shown: Events::EventManager::Fire(Events::Window_Show{self}); break;
        case WindowState::Disapper: Events::EventManager::Fire(Events::Window_Disapper{self}); break;
        // Suspending has no event of its own; only Window_StateChange reports it.
        case WindowState::Suspended: break;
    }
}

void WindowController::ApplyHideAction() {
    switch (HideAction) {
        case HideActionType::Destroy: Engine::Destroy(Object()); break;
        case HideActionType::Deactivate: Object().SetActive(false); break;
        case HideActionType::None: break;
    }
}

void WindowController::Show(bool force) {
    // Unforced, a show starts only from Hidden or Suspended. Forced, it runs from any state, and
    // from Appear it rebuilds the animation without firing the Appear events again.
    if (!force && state_ != WindowState::Hidden && state_ != WindowState::Suspended) return;
    Init();
    ChangeState(WindowState::Appear, force);
    ResetSequence();
    seq_ = BuildShow();
    if (!force) {
        Engine::Ref<WindowController> self(this);
        // Inserted at ShownTime, not appended, so the window can count as shown while a settling
        // shake or scale still plays.
        seq_->InsertCallback(ShownTime(), [self] {
            if (auto* window = self.Get()) window->OnShownStep();
        });
        return;
    }
    seq_->Complete(false);
    // This sequence got no callback, so the step to Shown is made by hand, unless a handler has
    // already changed the state.
    if (state_ == WindowState::Appear) ChangeState(WindowState::Shown, false);
}

void WindowController::OnShownStep() {
    if (state_ != WindowState::Appear) return;
    ChangeState(WindowState::Shown, false);
    // Checked again because a handler of the Shown event may have hidden the window itself.
    if (hideWhenShown_ && state_ == WindowState::Shown) {
        hideWhenShown_ = false;
        Hide();
    }
}

void WindowController::HideWhenShown() {
    if (state_ == WindowState::Appear) hideWhenShown_ = true;
}

void WindowController::Hide(bool force) {
    // Unforced, only a Shown window hides; HideWhenShown serves one still in Appear. Forced, it
    // passes Disapper and Hidden within this call and builds no animation.
    if (!force && state_ != WindowState::Shown) return;
    ChangeState(WindowState::Disapper, false);
    ResetSequence();
    if (force) {
        OnHidden();
        return;
    }
    seq_ = BuildHide();
    Engine::Ref<WindowController> self(this);
    seq_->AppendCallback([self] {
        if (auto* window = self.Get()) window->OnHidden();
    });
}

void WindowController::OnHidden() {
    ChangeState(WindowState::Hidden, false);
    // A destroyed window has nowhere to go.
    if (!ParentOnHide || Object().IsDestroyed() || !WindowManager::IsInitialized()) return;
    Object().SetParent(&WindowManager::Instance().Object(), true);
}

// Goes straight to Hidden, so Window_Disapper is not fired, and bypasses OnHidden, so ParentOnHide
// has no effect.
void WindowController::Kill() {
    if (seq_) seq_->Kill();
    seq_ = nullptr;
    ChangeState(WindowState::Hidden, false);
}

// Plays the hide animation with no callback at its end, so the window stays Suspended and
// HideAction is not applied.
void WindowController::Suspend() {
    ChangeState(WindowState::Suspended, false);
    ResetSequence();
    seq_ = BuildHide();
}

// The window counts as Shown at once, while its show animation is still playing; Appear is
// skipped.
void WindowController::WakeUp() {
    ChangeState(WindowState::Shown, false);
    ResetSequence();
    seq_ = BuildShow();
}

void WindowController::DelayedShow(float delay) {
    Init();
    // Leaves the window Suspended, a state the unforced Show below accepts; the hide animation it
    // starts is replaced at once by the delay.
    Suspend();
    ResetSequence();
    seq_ = TweenHelper::CreateSequence(this);
    seq_->AppendInterval(delay);
    Engine::Ref<WindowController> self(this);
    seq_->AppendCallback([self] {
        if (auto* window = self.Get()) window->Show();
    });
}

void WindowController::SetActive(bool active) {
    Object().SetActive(active);
    if (active && !inited_) Init();
}

void WindowController::SetControlState(bool enabled) {
    // Holds until the next change of state, when ChangeState sets it anew.
    if (auto* group = canvasGroup_.Get()) group->SetInteractable(enabled);
}

void WindowController::ResetSequence() { seq_ = TweenHelper::ResetSequence(seq_, true, false); }

float WindowController::ShownTime() const {
    switch (StartAnim) {
        case StartAnimType::NoAnim: return 0;
        case StartAnimType::ScaleUp: return ShowScaleTime;
        // This slide counts as shown halfway through its move; the other slides and EventStartShow
        // wait for the full ShowMoveTime.
        case StartAnimType::FromTop: return ShowMoveTime / 2;
        case StartAnimType::RotateScaleUp: return ShowRotateTime;
        default: return ShowMoveTime;
    }
}

Engine::SequenceHandle WindowController::BuildShow() {
    auto seq = TweenHelper::CreateSequence(this);
    seq->SetTarget(*this);
    auto* rect = transform_.Get();
    auto* group = canvasGroup_.Get();
    Engine::GameObject& object = Object();
    // The sequence is then empty, but a callback the caller adds to it still carries the state on.
    if (!rect || !group) return seq;
    // Read before a slide displaces the window, since this is where the slide must end.
    const Vec2 pos = rect->AnchoredPosition();
    switch (StartAnim) {
        case StartAnimType::NoAnim: break;
        case StartAnimType::ScaleUp: {
            // The easing bends the whole grow-and-settle, not the moment it counts as shown.
            group->SetAlpha(0.5f);
            // Grows to 1.05 in 0.1 and settles to 1 in another 0.5, so the inner sequence lasts
            // 0.6.
            auto grow = TweenHelper::CreateSequence(this);
            grow->Insert(0, Engine::Tweens::Scale(object, 1.05f, 0.1f));
            grow->Insert(0, Engine::Tweens::Fade(*group, 1, 0.1f));
            grow->Append(Engine::Tweens::Scale(object, 1.0f, 0.5f));
            grow->SetEase(Engine::Ease::InOutCubic);
            seq->Append(grow);
            break;
        }
        case StartAnimType::FromLeft:
        case StartAnimType::FromRight:
        case StartAnimType::FromTop:
        case StartAnimType::FromDown: {
            const Vec2 d = SlideDirection(static_cast<int32_t>(StartAnim));
            group->SetAlpha(0);
            object.SetLocalScale({1, 1, 1});
            rect->SetAnchoredPosition(pos + d * ShowOffset);
            seq->Insert(0, Engine::Tweens::Fade(*group, 1, ShowFadeTime));
            seq->Insert(0, Engine::Tweens::AnchoredMove(*rect, pos, ShowMoveTime));
            seq->Append(SettleShake(object, d, ShowShakePosTime, ShakeForce));
            seq->Append(SettlePunch(object, d, ShowScaleDown));
            break;
        }
        case StartAnimType::RotateScaleUp:
            object.SetLocalScale({0, 0, 0});
            seq->Append(Engine::Tweens::Scale(object, 1.0f, ShowRotateTime));
            // One full turn alongside the growth: a window at 30 turns to 390 and so ends at the
            // angle it had.
            seq->Join(Engine::Tweens::LocalRotate(object, object.LocalRotation() + 360, ShowRotateTime,
                                                  Engine::Tweens::RotateMode::BeyondFull));
            break;
        case StartAnimType::EventStartShow: {
            const Vec2 d{-1, 0};
            group->SetAlpha(0);
            object.SetLocalScale({1, 1, 1});
            rect->SetAnchoredPosition(pos + d * ShowOffset);
            seq->Insert(0, Engine::Tweens::Fade(*group, 1, ShowFadeTime));
            seq->Insert(0.05f, Engine::Tweens::AnchoredMove(*rect, pos, 0.5f));
            // The move ends at 0.05 + 0.5 = 0.55. If the fade is over by then, the shake runs from
            // 0.55 to 0.85, and the punch inserted at 0.6 overlaps it.
            seq->Append(SettleShake(object, d, 0.3f, 100));
            seq->Insert(0.6f, SettlePunch(object, d, ShowScaleDown * 2));
            break;
        }
    }
    return seq;
}

Engine::SequenceHandle WindowController::BuildHide() {
    auto seq = TweenHelper::CreateSequence(this);
    seq->SetTarget(*this);
    auto* rect = transform_.Get();
    auto* group = canvasGroup_.Get();
    Engine::GameObject& object = Object();
    if (!rect || !group) return seq;
    switch (EndAnim) {
        case EndAnimType::NoAnim: break;
        case EndAnimType::ScaleDown:
            // The zero-length step first puts the scale at 1. The shrink then runs from 0 to 0.1
            // and the fade from 0.05 to 0.15, so the callback that Hide appends comes at 0.15.
            seq->Append(Engine::Tweens::Scale(object, 1.0f, 0));
            seq->Append(Engine::Tweens::Scale(object, 0.9f, 0.1f));
            seq->Insert(0.05f, Engine::Tweens::Fade(*group, 0, 0.1f));
            break;
        case EndAnimType::ToLeft:
        case EndAnimType::ToRight:
        case EndAnimType::ToTop:
        case EndAnimType::ToDown: {
            const Vec2 d = SlideDirection(static_cast<int32_t>(EndAnim));
            object.SetLocalScale({1, 1, 1});
            seq->Insert(0, Engine::Tweens::Fade(*group, 0, HideMoveFadeTime));
            seq->Insert(0, Engine::Tweens::AnchoredMove(*rect, rect->AnchoredPosition() + d * HideOffset, ShowMoveTime));
            break;
        }
        case EndAnimType::FadeOut:
            seq->AppendInterval(HideFadeDelay);
            seq->Append(Engine::Tweens::Fade(*group, 0, 0.5f));
            break;
    }
    return seq;
}

}  // namespace Quenzal::Common::UI
