/*
 * Bobs the item's object with a yoyo tween of its local position and keeps the tween's handle in
 * `ripple_` while it runs. ShowGlint asks the board afresh where the item is and which way it
 * falls. A new glint and a move's start both end a running bob through StopRipple.
 */
#include "match/view/RippleGlintActivator.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/TransformTweens.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

void RippleGlintActivator::OnCreate() {
    GlintActivator::OnCreate();
    startMove_ = EventManager::Subscribe<Tovask::Events::Start_Move>(this, &RippleGlintActivator::OnStartMove);
}

void RippleGlintActivator::OnRemoved() {
    startMove_.Reset();
    GlintActivator::OnRemoved();
}

void RippleGlintActivator::ShowGlint() {
    // This must come before the position is read: a start taken in mid-bob would become the item's
    // new resting place.
    StopRipple();
    if (board_ == nullptr) return;
    const int cell = board_->FindWayCellWithItem(owner_);
    if (cell < 0 || !board_->CanFallFrom(cell)) return;
    const Offset fall = board_->GetField().Cell(cell).GravityNormal;
    Engine::GameObject& object = Object();
    const Engine::Vec3 from = object.LocalPosition();
    const Engine::Vec3 target{from.x + static_cast<float>(fall.x) * _amplitude,
                              from.y + static_cast<float>(fall.y) * _amplitude, from.z};
    // A swing is two legs, so 3 loops make 6 legs of about 0.083 seconds within the default half
    // second.
    const int legs = 2 * _loops;
    ripple_ = Engine::Tweens::LocalMove(object, target, _duration / static_cast<float>(legs));
    ripple_->SetEase(_ease).SetLoops(legs, Engine::LoopType::Yoyo);
    // The callback holds a Ref, not a bare pointer, as the component may be gone when the tween is
    // killed.
    ripple_->OnKill([self = Engine::Ref<RippleGlintActivator>(this)] {
        if (auto* glint = self.Get()) glint->ripple_ = nullptr;
    });
}

// Killed with its end jumped to: a yoyo of even legs ends where it began.
void RippleGlintActivator::StopRipple() {
    if (Engine::TweenHandle ripple = ripple_) ripple->Kill(true);
    ripple_ = nullptr;
}

void RippleGlintActivator::OnStartMove(const Tovask::Events::Start_Move&) { StopRipple(); }

}  // namespace Velmoran::Game::Match
