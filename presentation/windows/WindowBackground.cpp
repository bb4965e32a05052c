/*
 * Runs the fading, activation and click handling of the layer behind windows. Show and Hide first
 * finish any running fade together with its completion, so each starts from a settled state. The
 * flag shown_ turns true when a show has completed, but false as soon as a hide begins. Init
 * supplies the canvas group; without one a fade is skipped and its completion runs at once.
 */
#include "presentation/windows/WindowBackground.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "presentation/windows/WindowManager.h"

namespace Quenzal::Common::UI {

using Utils::Log;
using Utils::LogTag;

// Copies only the template's settings, so a clone does not take over the source's fade, group or
// shown state and needs its own Init.
WindowBackground::WindowBackground(const WindowBackground& other)
    : ClonableComponent(other), WaitTime(other.WaitTime), FadeTime(other.FadeTime), OverrideCanvas(other.OverrideCanvas) {}

void WindowBackground::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(OverrideCanvas); }

void WindowBackground::Init(WindowManager& owner) {
    group_ = Object().GetComponent<Engine::CanvasGroup>();
    if (!group_) group_ = &Object().AddComponent<Engine::CanvasGroup>();
    group_->SetAlpha(0);
    if (auto* button = Object().GetComponent<Engine::Button>()) {
        Engine::Ref<WindowManager> manager(&owner);
        button->AddListener([manager] {
            if (auto* m = manager.Get()) m->TryToHideByBackgroundClick();
        });
    }
}

// Cutting a show short sets shown_ here, and cutting a hide short deactivates the object, both
// before the caller goes on.
void WindowBackground::ResetFade() {
    auto fade = std::move(fade_);
    if (fade && fade->IsActive()) fade->Complete(true);
}

void WindowBackground::StartFade(float alpha, std::function<void()> completion) {
    if (!group_) return completion();
    fade_ = Engine::Tweens::Fade(*group_, alpha, FadeTime);
    // With the default wait of 0.15 and fade of 0.5, the completion comes 0.65 after the start.
    fade_->SetDelay(WaitTime);
    fade_->OnComplete(std::move(completion));
}

void WindowBackground::Show(bool force) {
    ResetFade();
    if (shown_) {
        Log::Trace(LogTag::Window, "Background: Can't shown.");
        return;
    }
    Log::Trace(LogTag::Window, "Background: Start shown.");
    // Has to follow ResetFade, which deactivates the object when it finishes a hide.
    Object().SetActive(true);
    Engine::Ref<WindowBackground> self(this);
    if (force) {
        if (group_) group_->SetAlpha(1);
        CompleteShow();
        return;
    }
    StartFade(1, [self] {
        if (auto* b = self.Get()) b->CompleteShow();
    });
}

void WindowBackground::CompleteShow() {
    Log::Trace(LogTag::Window, "Background: Complete shown.");
    shown_ = true;
}

void WindowBackground::Hide(bool force) {
    ResetFade();
    if (!shown_) {
        if (force)
            Object().SetActive(false);
        else
            Log::Trace(LogTag::Window, "Background: Can't hide.");
        return;
    }
    Log::Trace(LogTag::Window, "Background: Start hide.");
    shown_ = false;
    Engine::Ref<WindowBackground> self(this);
    StartFade(0, [self] {
        if (auto* b = self.Get()) b->CompleteHide();
    });
}

void WindowBackground::CompleteHide() {
    Log::Trace(LogTag::Window, "Background: Complete hide.");
    Object().SetActive(false);
}

void WindowBackground::Resetup() {
    ResetFade();
    Object().SetActive(false);
}

}  // namespace Quenzal::Common::UI
