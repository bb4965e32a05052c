#include "match/view/BatFlight.h"

#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "presentation/helpers/AnimHelper.h"

namespace Velmoran::Game::Match {

namespace {

// Most of the way is covered in the middle of the flight; the turn comes early.
float Distance(float t) { return t * t * (3 - 2 * t); }
float Angle(float t) { return 1 - (1 - t) * (1 - t); }

constexpr float kSamePlace = 0.05f;

}  // namespace

std::vector<Engine::Vec3> BatFlight::Path(Engine::Vec2 start, Engine::Vec2 end, bool fromLeft) {
    const Engine::Vec3 from{start.x, start.y, 0}, to{end.x, end.y, 0};
    // A bat hitting its own cell rises and drops back where it is.
    if ((to - from).Length() < kSamePlace) return {from, to};
    return Tovask::Helpers::AnimHelper::SpiralPath(from, to, Points, Distance, Angle, AddAngle, fromLeft);
}

void BatFlight::Fly(Engine::GameObject& bat, std::vector<Engine::Vec3> path, float duration) {
    bat.SetLocalScale({TakeOffScale, TakeOffScale, 1});
    auto flight = Engine::Tweens::NewSequence();
    flight->SetTarget(bat);
    auto along = Engine::Tweens::LocalPath(bat, std::move(path), duration, Engine::PathType::CatmullRom);
    along->SetEase(Engine::Ease::Linear);
    flight->Insert(0, along);
    auto shrink = Engine::Tweens::Scale(bat, 1, duration * 0.5f);
    shrink->SetEase(Engine::Ease::InSine);
    flight->Insert(duration * 0.5f, shrink);
    flight->SetEase(Engine::Ease::InOutSine);
}

}  // namespace Velmoran::Game::Match
