/*
 * Turns a recorded path into one sequence of tweens on the item's root, each inserted at a time
 * computed from its step's index. An ordinary step is a single move; a portal step is two
 * half-length moves around a jump. The whole path is read while building, and the callbacks hold
 * copies and a ref to the root, so neither the path nor the item view has to stay alive while the
 * sequence plays.
 */
#include "match/view/ItemPathTween.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kPortalScale = 0.2f;

Engine::Vec3 At(Engine::Vec2 p) { return {p.x, p.y, 0}; }

Engine::Vec2 Normal(const Field& field, State::Common::PositionInfo pos) {
    const WayCell* cell = field.TryGetWayCell(pos);
    // A position with no way cell counts as falling straight down.
    if (cell == nullptr) return {0, -1};
    return {static_cast<float>(cell->GravityNormal.x), static_cast<float>(cell->GravityNormal.y)};
}

}  // namespace

Engine::Vec2 ItemPathTween::PositionOf(const Field& field, State::Common::PositionInfo pos) {
    return field.GetCellWorldPos(pos);
}

Engine::Vec2 ItemPathTween::PortalIn(const Field& field, const PathStep& step) {
    // With gravity (0, -1) and a cell of 0.7, the item goes in 0.35 below the centre of From and
    // comes out 0.35 above the centre of To.
    return PositionOf(field, step.From) + Normal(field, step.From) * (Field::CellSize / 2);
}

Engine::Vec2 ItemPathTween::PortalOut(const Field& field, const PathStep& step) {
    return PositionOf(field, step.To) - Normal(field, step.To) * (Field::CellSize / 2);
}

Engine::SequenceHandle ItemPathTween::Build(ItemView& item, const Field& field, const ItemPath& path,
                                            float stepDuration, std::function<void(Engine::Vec2, Engine::Vec2)> onPortal) {
    Engine::GameObject* root = item.Root();
    // Callers get null when there is nothing to play.
    if (root == nullptr || path.Steps.empty()) return nullptr;
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(*root);
    // The ease lies on the whole sequence and the moves inside are linear, so the item does not
    // slow down at every cell.
    sequence->SetEase(Engine::Ease::InOutSine);
    const float h = stepDuration / 2;
    for (std::size_t i = 0; i < path.Steps.size(); ++i) {
        const PathStep& step = path.Steps[i];
        // For a start delay of 0.1, 2 delay points and steps of 0.2 s, the second step (i = 1)
        // starts at 0.1 + 3 * 0.2 = 0.7 s.
        const float t = path.StartDelay + static_cast<float>(path.DelayPoints + static_cast<int>(i)) * stepDuration;
        Engine::Vec2 to = PositionOf(field, step.To);
        // A delivered item leaves its cell by one full cell along gravity; step.To is not used for
        // it.
        if (step.Kind == PathStepKind::Delivery) to = PositionOf(field, step.From) + Normal(field, step.From) * Field::CellSize;
        if (step.Kind != PathStepKind::Portal) {
            auto move = Engine::Tweens::LocalMove(*root, At(to), stepDuration);
            move->SetEase(Engine::Ease::Linear);
            sequence->Insert(t, move);
            continue;
        }
        const Engine::Vec2 in = PortalIn(field, step), out = PortalOut(field, step);
        auto moveIn = Engine::Tweens::LocalMove(*root, At(in), h);
        moveIn->SetEase(Engine::Ease::Linear);
        auto shrink = Engine::Tweens::Scale(*root, kPortalScale, h);
        shrink->SetEase(Engine::Ease::OutCirc);
        sequence->Insert(t, moveIn).Insert(t, shrink);
        const Engine::Vec2 from = PositionOf(field, step.From);
        if (onPortal) sequence->InsertCallback(t, [onPortal, from, to] { onPortal(from, to); });
        Engine::Ref<Engine::GameObject> target(root);
        // The jump falls between the halves, inserted ahead of the move out, which has to set off
        // from the exit's edge.
        sequence->InsertCallback(t + h, [target, out] {
            if (auto* object = target.Get()) object->SetLocalPosition(At(out));
        });
        auto moveOut = Engine::Tweens::LocalMove(*root, At(to), h);
        moveOut->SetEase(Engine::Ease::Linear);
        auto grow = Engine::Tweens::Scale(*root, 1.0f, h);
        grow->SetEase(Engine::Ease::InCirc);
        sequence->Insert(t + h, moveOut).Insert(t + h, grow);
    }
    if (item.Alpha() < 1) {
        const float fadeAt = path.StartDelay + stepDuration * static_cast<float>(path.DelayPoints);
        sequence->Insert(fadeAt, item.Fade(1, stepDuration * 0.5f));
    }
    return sequence;
}

}  // namespace Velmoran::Game::Match
