/*
 * Shows and hides a map button through its object's canvas group. Show and Hide switch input at
 * once and leave the alpha to Fade, which keeps at most one tween running.
 */
#include "map/MapButton.h"

#include "platform/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::Map::UI {

void MapButton::Show() {
    Engine::CanvasGroup& group = Group();
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    Fade(1, SHOW_SECONDS);
}

void MapButton::Hide(bool instante) {
    Engine::CanvasGroup& group = Group();
    // Input goes before the fade, so the button takes no taps during the 0.13 seconds it is still
    // visible.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    if (instante) {
        Fade(0, 0);
    } else {
        Fade(0, HIDE_SECONDS);
    }
}

// A fade running when the map goes with its scene stops with it.
void MapButton::OnRemoved() {
    if (fade_) fade_->Kill();
    fade_ = nullptr;
}

void MapButton::Fade(float alpha, float seconds) {
    // A Hide during a running Show would otherwise leave two tweens driving the same alpha.
    if (fade_) fade_->Kill();
    fade_ = nullptr;
    if (seconds <= 0) {
        Group().SetAlpha(alpha);
        return;
    }
    fade_ = Engine::Tweens::Fade(Group(), alpha, seconds);
}

Engine::CanvasGroup& MapButton::Group() {
    if (!canvasGroup_) {
        canvasGroup_ = Object().GetComponent<Engine::CanvasGroup>();
        if (!canvasGroup_) canvasGroup_ = &Object().AddComponent<Engine::CanvasGroup>();
    }
    return *canvasGroup_;
}

}  // namespace Velmoran::Game::Map::UI
