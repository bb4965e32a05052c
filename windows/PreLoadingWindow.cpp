/*
 * Covers a scene change by fading a canvas group in and, on Loading_Finished, out again. Show
 * marks the window as the covering one, gathers the tips below the group and picks what to
 * display; Close undoes the cover once the fade has ended. The covering window and the tip history
 * are static, so they outlast a single window.
 */
#include "windows/PreLoadingWindow.h"

#include "events/EventManager.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using Tovask::Events::Loading_Finished;

// Copies the template's references alone; the running fade, the subscription and the gathered tips
// belong to one window, and the clone starts without them.
PreLoadingWindow::PreLoadingWindow(const PreLoadingWindow& other)
    : GameWindow(other), LoadingScreenWithoutTips(other.LoadingScreenWithoutTips), canvasGroup(other.canvasGroup) {}

void PreLoadingWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(LoadingScreenWithoutTips, canvasGroup);
}

void PreLoadingWindow::ResetTipHistory() {
    currentTip_ = 0;
    alreadyShownTips_.clear();
}

void PreLoadingWindow::Init() {
    controller_ = Object().GetComponent<WindowController>();
    tips_.clear();
    if (auto* group = canvasGroup.Get()) {
        tips_ = group->Object().GetComponentsInChildren<ITip>(true);
        group->SetAlpha(0);
    }
}

bool PreLoadingWindow::IsCovering() {
    const PreLoadingWindow* window = covering_.Get();
    return window && window->Object().ActiveInHierarchy();
}

void PreLoadingWindow::Show(State::LoadingMode loadingMode, std::function<void()> onShown) {
    covering_ = Engine::Ref<PreLoadingWindow>(this);
    Object().DontDestroyOnLoad();
    Init();
    if (auto* controller = controller_.Get()) controller->Show();
    Fade(1, std::move(onShown));
    loadingFinished_ = EventManager::Subscribe<Loading_Finished>(this, &PreLoadingWindow::OnLoadingFinished);
    for (ITip* tip : tips_) tip->Value().SetActive(false);
    auto* plain = LoadingScreenWithoutTips.Get();
    switch (loadingMode) {
        case State::LoadingMode::Tip: ActivateNextTip(); break;
        case State::LoadingMode::Common:
            if (plain) plain->SetActive(true);
            break;
        case State::LoadingMode::Empty:
            if (plain) plain->SetActive(false);
            break;
    }
}

void PreLoadingWindow::ActivateNextTip() {
    const int count = static_cast<int>(tips_.size());
    int found = -1;
    // Looks for the first ready tip whose index is not in the history. Indices are kept rather
    // than pointers because Init gathers the tips anew for each showing.
    for (int i = 0; i < count && found < 0; ++i)
        if (!alreadyShownTips_.contains(i) && tips_[i]->IsReady()) found = i;
    // When no unseen tip is ready, goes round from the one after currentTip_ and tries that one
    // last: with three ready tips and currentTip_ at 0 the order is 1, 2, 0. With no tips neither
    // loop runs, so the modulo never divides by zero.
    for (int k = 1; k <= count && found < 0; ++k) {
        const int index = (currentTip_ + k) % count;
        if (tips_[index]->IsReady()) found = currentTip_ = index;
    }
    auto* plain = LoadingScreenWithoutTips.Get();
    if (found < 0) {
        if (plain) plain->SetActive(true);
        return;
    }
    if (plain) plain->SetActive(false);
    tips_[found]->Value().SetActive(true);
    alreadyShownTips_.insert(found);
}

void PreLoadingWindow::OnLoadingFinished(const Loading_Finished&) { Close(); }

void PreLoadingWindow::Close() {
    loadingFinished_.Reset();
    Engine::Ref<PreLoadingWindow> self(this);
    Fade(0, [self] {
        auto* window = self.Get();
        if (!window) return;
        // Another window may have become the covering one during the fade, and its mark must stay.
        if (covering_.Get() == window) covering_.Reset();
        if (auto* controller = window->Controller()) controller->ForceHide();
    });
}

void PreLoadingWindow::Fade(float alpha, std::function<void()> done) {
    // Stops the running fade first, so that fading in and out do not both drive the alpha.
    if (fade_) fade_->Kill();
    auto* group = canvasGroup.Get();
    if (!group) {
        // With nothing to fade the callback runs at once, so callers still go on.
        if (done) done();
        return;
    }
    fade_ = Engine::Tweens::Fade(*group, alpha, FADE_DURATION);
    if (done) fade_->OnComplete(std::move(done));
}

void PreLoadingWindow::OnRemoved() {
    loadingFinished_.Reset();
    if (fade_) fade_->Kill();
}

}  // namespace Velmoran::Game::UI
