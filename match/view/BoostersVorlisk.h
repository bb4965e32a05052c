#pragma once
#include <functional>
#include <vector>

#include "events/Subscription.h"
#include "events/records/LevelEvents.h"
#include "match/model/Field.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/Rect.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"

namespace Velmoran::Game::Match {

// The dark overlay of an armed booster, a component on the root of its own
// canvas: pieces cover everything on the screen but the cells of the
// current sublevel, so a tap on a cell reaches the board and a tap anywhere
// else is the overlay's (`Clicked`). It fades in and out; while fading out,
// or hidden, it lets every tap through. At every sublevel start its pieces
// are rebuilt for that sublevel's cells and it is hidden at once.
//
// The pieces are laid out on the board as it is drawn: their places on the
// screen follow the board's object and the main camera every frame.
class BoostersVorlisk final : public Engine::Component, public Engine::PointerClickHandler {
public:
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;
    // A tap on the overlay.
    std::function<void()> Clicked;

    // The board it covers and the object the board is drawn on; both outlive it.
    void Bind(const Field& field, Engine::GameObject& board);

    void Show() { SetVisible(true, fadeInDuration); }
    void Hide() { SetVisible(false, fadeOutDuration); }
    void InstantShow() { SetVisible(true, 0); }
    void InstantHide() { SetVisible(false, 0); }
    // Replaces a running fade from the alpha it reached; catches taps from now exactly when `visible`.
    void SetVisible(bool visible, float duration);

    float Alpha() const;
    bool CatchesTaps() const;
    // The pieces, in world units on the board's object.
    const std::vector<Engine::Rect>& Pieces() const { return pieces_; }

    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnRemoved() override;

private:
    void OnSublevelStarted(const Tovask::Events::Level_SublevelStarted&);
    void DestroyCurrentMask();
    void BuildMask();
    void LayOut();

    const Field* field_ = nullptr;
    Engine::Ref<Engine::GameObject> board_;
    Engine::Ref<Engine::CanvasGroup> group_;
    Engine::TweenHandle fade_;
    std::vector<Engine::Rect> pieces_;
    std::vector<Engine::Ref<Engine::GameObject>> pieceObjects_;
    Quenzal::Events::Subscription sublevelStarted_;
};

}  // namespace Velmoran::Game::Match
