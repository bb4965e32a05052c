/*
 * Turns a start, a target and a set of timings into one tween sequence that moves and scales a
 * flier. Build reads the flier's local position when called, so the flier must already stand at
 * its start. The path, the two-part scaling and the final hold are inserted at absolute times and
 * so may overlap.
 */
#include "match/view/GoalFlight.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

std::array<Engine::Vec3, 4> GoalFlight::Points(Engine::Vec3 from, float fromWorldX, Engine::Vec3 to) {
    // An x of exactly 0 swings left. From (2, 3, 0) with world x 2, the curve passes (2.5, 2, 0)
    // and (3, 3, 0) before the target.
    const float side = fromWorldX > 0 ? 1.0f : -1.0f;
    return {from, from + Engine::Vec3{side * 0.5f, -1, 0}, from + Engine::Vec3{side, 0, 0}, {to.x, to.y, 0}};
}

Engine::SequenceHandle GoalFlight::Build(Engine::GameObject& flier, float fromWorldX, Engine::Vec3 to) const {
    const GoalFlightTiming& t = Timing;
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(flier);
    sequence->SetEase(Engine::Ease::InSine);
    const auto points = Points(flier.LocalPosition(), fromWorldX, to);
    // The first point is left out because the tween starts from where the flier already is.
    auto path = Engine::Tweens::LocalPath(flier, {points[1], points[2], points[3]}, t.Duration,
                                          Engine::PathType::CatmullRom);
    path->SetEase(Engine::Ease::Linear);
    sequence->Insert(t.Delay, path);
    if (const float grow = t.Duration - t.ScaleStartTimeOffset; grow > 0) {
        // Growing and shrinking share the time left after the offset: with a duration of 1 and an
        // offset of 0.2, each takes 0.4 and the shrinking ends with the path.
        const float k = grow / 2;
        auto up = Engine::Tweens::Scale(flier, t.ScaleMultiplier * 1.5f, k);
        up->SetEase(Engine::Ease::OutSine);
        auto down = Engine::Tweens::Scale(flier, t.ScaleMultiplier * 1.206f, k);
        down->SetEase(Engine::Ease::InSine);
        const float start = t.Delay + t.ScaleStartTimeOffset;
        sequence->Insert(start, up).Insert(start + k, down);
    }
    if (t.FinalHold > 0) {
        auto hold = Engine::Tweens::Scale(flier, t.FinalScale, t.FinalHold);
        hold->SetEase(Engine::Ease::InSine);
        sequence->Insert(t.Delay + t.Duration, hold);
    }
    return sequence;
}

}  // namespace Velmoran::Game::Match
