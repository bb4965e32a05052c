/*
 * Builds tween sequences for item flights, reward bursts and button clicks, and clears running
 * tweens at a scene change. A caller keeps the handle of its sequence and passes it through
 * ResetSequence or ReplaceSequence before starting another on the same object. The send methods
 * only add to a sequence the caller already has, while DoRewardEffect starts its own and hands
 * nothing back. CheckSequences acts on the engine's whole set of tweens, not just on those made
 * here.
 */
#include "presentation/helpers/TweenHelper.h"

#include <string>

#include "core/logging/Log.h"
#include "platform/CanvasGroup.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "presentation/helpers/MemoryManager.h"

namespace Quenzal::Common {

using Utils::Log;
using Utils::LogTag;

namespace {
constexpr float kSendTime = 0.5f;
}

Engine::SequenceHandle TweenHelper::CreateSequence(const void* /*owner*/) { return Engine::Tweens::NewSequence(); }

Engine::SequenceHandle TweenHelper::ResetSequence(const Engine::SequenceHandle& seq, bool complete,
                                                  bool withCallbacks) {
    if (!seq) return nullptr;
    // Auto-kill goes off before Complete, so that finishing does not itself dispose of the
    // sequence and the explicit Kill below ends it.
    seq->SetAutoKill(false);
    if (complete) seq->Complete(withCallbacks);
    seq->Kill();
    return nullptr;
}

Engine::SequenceHandle TweenHelper::ReplaceSequence(const void* owner, const Engine::SequenceHandle& seq,
                                                    bool complete, bool withCallbacks) {
    ResetSequence(seq, complete, withCallbacks);
    // The old handle is not overwritten here; the caller must store the returned one over it.
    return CreateSequence(owner);
}

namespace {

Engine::TweenHandle MoveTo(Engine::GameObject& item, const Engine::GameObject& end, const Engine::GameObject* mid,
                           float duration) {
    if (!mid) return Engine::Tweens::Move(item, end.Position(), duration);
    // The three waypoints are read at this call, so later movement of `end` or `mid` does not bend
    // the path.
    return Engine::Tweens::Path(item, {item.Position(), mid->Position(), end.Position()}, duration,
                                Engine::PathType::CatmullRom, 10);
}

}  // namespace

void TweenHelper::SendItemTo(Engine::Sequence& seq, Engine::GameObject& item, const Engine::GameObject& end,
                             const Engine::GameObject* mid, float speedScale) {
    // The scale stretches time, so a larger value is slower: 2 gives 1 s, 0.5 gives 0.25 s.
    const float duration = speedScale * kSendTime;
    seq.Append(MoveTo(item, end, mid, duration));
    auto scale = Engine::Tweens::Scale(item, end.LocalScale(), duration);
    scale->SetEase(Engine::Ease::OutElastic);
    seq.Join(scale);
}

void TweenHelper::SendItemToInsert(Engine::Sequence& seq, Engine::GameObject& item, const Engine::GameObject& end,
                                   const Engine::GameObject* mid, float delay) {
    // The delay counts from the start of the sequence, not from its current end, so flights can
    // overlap: delays 0 and 0.1 run over 0 to 0.5 s and 0.1 to 0.6 s.
    seq.Insert(delay, MoveTo(item, end, mid, kSendTime));
}

void TweenHelper::DoRewardEffect(Engine::GameObject& effect, float height) {
    // Scale, alpha and activity are restored first because an earlier run leaves the object faded
    // out and inactive.
    effect.SetLocalScale({1, 1, 1});
    auto* group = effect.GetComponent<Engine::CanvasGroup>();
    if (group) group->SetAlpha(1);
    effect.SetActive(true);

    Engine::Vec3 target = effect.LocalPosition() + Engine::Vec3{0, height, 0};
    if (effect.GetComponent<Engine::RectTransform>()) target.z = 0;
    // The rise runs outside the sequence, beside its 1 s shake. The fade takes the next second, so
    // the object is hidden after about 2 s with a canvas group and 1 s without.
    Engine::Tweens::LocalMove(effect, target, 1);

    auto seq = CreateSequence();
    seq->Append(Engine::Tweens::ShakeScale(effect, 1, {.strength = {0.2f, 0.2f, 0.2f}, .vibrato = 10, .randomness = 90}));
    if (group) seq->Append(Engine::Tweens::Fade(*group, 0, 1));
    // The callback runs later and holds a Ref, so it does nothing if the effect is gone by then.
    Engine::Ref<Engine::GameObject> target_(&effect);
    seq->AppendCallback([target_] {
        if (auto* o = target_.Get()) o->SetActive(false);
    });
}

Engine::SequenceHandle TweenHelper::PlayClickAnimation(Engine::GameObject& target) {
    auto seq = CreateSequence();
    seq->Append(Engine::Tweens::Scale(target, 1.1f, 0.2f));
    seq->Append(Engine::Tweens::Scale(target, 0.9f, 0.2f));
    // The scales are absolute, so the object ends at 1 after 0.6 s whatever its scale was before.
    seq->Append(Engine::Tweens::Scale(target, 1.0f, 0.2f));
    return seq;
}

void TweenHelper::CheckSequences(Velmoran::State::SceneTypes sceneType) {
    const int playing = Engine::Tweens::PlayingCount();
    // With nothing playing, neither the kill nor the memory clean-up below takes place.
    if (playing <= 0) return;
    Log::TraceWarningFormat(LogTag::Utils, "Found playing tweens while load new scene: {0} ({1})", sceneType,
                            playing);
    for (const auto& tween : Engine::Tweens::Live())
        if (tween->IsPlaying()) Log::TraceWarningFormat(LogTag::Utils, "Playing tween: '{0}'", tween->Id());
    Engine::Tweens::KillAll();
    // Calling the clear directly bypasses the interval between memory warnings and leaves its
    // timer and counter as they were.
    if (auto* memory = Utils::MemoryManager::Instance()) memory->TrySafeClearMemory();
}

}  // namespace Quenzal::Common
