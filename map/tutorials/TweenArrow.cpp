/*
 * Starts an endless back-and-forth move from the object's local position, reading plusPosition
 * once at the beginning, and kills the tween on removal.
 */
#include "map/tutorials/TweenArrow.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace Velmoran::Game::Tutorial {

void TweenArrow::OnBegin() {
    endPosition_ = Object().LocalPosition() + plusPosition;
    move_ = Engine::Tweens::LocalMove(Object(), endPosition_, MOVE_SECONDS);
    move_->SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
}

void TweenArrow::OnRemoved() {
    if (move_) move_->Kill();
}

}  // namespace Velmoran::Game::Tutorial
