#include "match/view/GoalFlight.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

std::array<Engine::Vec3, 4> GoalFlight::Points(Engine::Vec3 from, float fromWorldX, Engine::Vec3 to) {
    const float side = fromWorldX > 0 ? 1.0f : -1.0f;
    return {from, from + Engine::Vec3{side * 0.5f, -1, 0}, from + Engine::Vec3{side, 0, 0}, {to.x, to.y, 0}};
}

Engine::SequenceHandle GoalFlight::Build(ItemView& item, float fromWorldX, Engine::Vec3 to) const {
    Engine::GameObject* root = item.Root();
    if (root == nullptr) return nullptr;
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(*root);
    sequence->SetEase(Engine::Ease::InSine);
    const auto points = Points(root->LocalPosition(), fromWorldX, to);
    auto path = Engine::Tweens::LocalPath(*root, {points[1], points[2], points[3]}, Duration,
                                          Engine::PathType::CatmullRom);
    path->SetEase(Engine::Ease::Linear);
    sequence->Insert(Delay, path);
    if (const float grow = Duration - ScaleStartTimeOffset; grow > 0) {
        const float k = grow / 2;
        auto up = Engine::Tweens::Scale(*root, ScaleMultiplier * 1.5f, k);
        up->SetEase(Engine::Ease::OutSine);
        auto down = Engine::Tweens::Scale(*root, ScaleMultiplier * 1.206f, k);
        down->SetEase(Engine::Ease::InSine);
        sequence->Insert(Delay + ScaleStartTimeOffset, up).Insert(Delay + ScaleStartTimeOffset + k, down);
    }
    if (FinalHold > 0) {
        auto hold = Engine::Tweens::Scale(*root, FinalScale, FinalHold);
        hold->SetEase(Engine::Ease::InSine);
        sequence->Insert(Delay + Duration, hold);
    }
    return sequence;
}

}  // namespace Velmoran::Game::Match
