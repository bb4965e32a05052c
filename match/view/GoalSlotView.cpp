/*
 * Creates the parts of one goal slot and animates them as its count changes. ShowCount first stops
 * any running pulse, then either writes the number and plays the small burst and pulse, or hands
 * over to Complete, which hides the number and ends with the checkmark. Build must run first;
 * until then the references are empty and ShowCount changes nothing. Restarted animations begin by
 * killing the old tweens and restoring the scale, so repeated calls don't build up distortion.
 */
#include "match/view/GoalSlotView.h"

#include "match/view/ViewUi.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};
constexpr Engine::Color kCheck{0.15f, 0.55f, 0.20f, 1};
constexpr float kBurstGrowth = 1.6f, kBurstDuration = 0.4f;

// A negative count is shown as 0.
std::string CountText(int count) { return std::to_string(count < 0 ? 0 : count); }

Engine::GameObject& Burst(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          Engine::Vec2 size, Engine::Vec2 at) {
    auto& burst = ViewUi::Image(parent, name, sprite, size, at).Object();
    burst.SetActive(false);
    return burst;
}

// A burst swells and fades out, then hides again.
void Play(Engine::GameObject* burst) {
    if (burst == nullptr) return;
    auto* image = burst->GetComponent<Engine::Image>();
    // This also cancels the pending hide below, which is targeted at the burst. Otherwise a burst
    // replayed after 0.3 s would be hidden by the first run's timer only 0.1 s later.
    Engine::Tweens::Kill(*burst);
    Engine::Tweens::Kill(*image);
    burst->SetActive(true);
    burst->SetLocalScale({1, 1, 1});
    image->SetAlpha(1);
    Engine::Tweens::Scale(*burst, kBurstGrowth, kBurstDuration);
    Engine::Tweens::Fade(*image, 0, kBurstDuration);
    // The callback holds a reference it can test, since the burst may be gone before the delay
    // ends.
    Engine::Ref<Engine::GameObject> shown(burst);
    Engine::Tweens::Delay(kBurstDuration, [shown] {
        if (auto* object = shown.Get()) object->SetActive(false);
    })->SetTarget(*burst);
}

}  // namespace

void GoalSlotView::Build(Engine::GameObject& panel, Engine::GameObject& over, int index, const std::string& icon,
                         int count, Engine::Vec2 at) {
    const std::string n = std::to_string(index);
    auto& slot = ViewUi::Rect(panel, "GoalSlot" + n, {170, 230}, at);
    slot_ = &slot;
    updateFx_ = &Burst(slot, "GoalUpdateFx" + n, "fx/goal_update_burst", {110, 110}, {0, 15});
    icon_ = &ViewUi::Image(slot, "GoalIcon" + n, icon, {120, 120}, {0, 15}).Object();
    count_ = &ViewUi::Label(slot, "GoalCount" + n, CountText(count), {170, 70}, {0, -90}, 60, kText);
    auto& check = ViewUi::Label(slot, "GoalCheck" + n, "\u2714", {90, 80}, {0, -90}, 70, kCheck).Object();
    // Starts at scale 0, from which Complete's last step grows it to full size.
    check.SetLocalScale({0, 0, 1});
    check.SetActive(false);
    check_ = &check;
    // Over the panel, where the slot's swell leaves its size alone.
    const Engine::Vec2 slotAt = panel.GetComponent<Engine::RectTransform>()->AnchoredPosition() + at;
    // The burst is not a child of the panel, so the panel's own position is added to the slot's: a
    // panel at (0, -100) and a slot at (170, 0) give (170, -100).
    completionFx_ = &Burst(over, "GoalCompletionFx" + n, "fx/goal_complete_burst", {220, 220}, slotAt);
}

void GoalSlotView::ShowCount(int visibleCount, bool completed) {
    StopPulse();
    if (completed) {
        Complete();
        return;
    }
    if (auto* count = count_.Get()) count->SetText(CountText(visibleCount));
    Play(updateFx_.Get());
    Pulse();
}

// A pulse still running stops where it is; the next starts from the rest size.
void GoalSlotView::StopPulse() {
    // The tweens run on the label's object, not on the label itself, so that object is what has to
    // be killed and reset.
    for (auto* part : {icon_.Get(), count_ ? &count_->Object() : nullptr}) {
        if (part == nullptr) continue;
        Engine::Tweens::Kill(*part);
        part->SetLocalScale({1, 1, 1});
    }
}

void GoalSlotView::Pulse() {
    if (auto* icon = icon_.Get()) {
        auto pulse = Engine::Tweens::NewSequence();
        pulse->SetTarget(*icon);
        // The icon overshoots to 1.15, dips to 0.9 and settles after 0.4 s in all.
        pulse->Append(Engine::Tweens::Scale(*icon, PulseUp, PulseRise))
            .Append(Engine::Tweens::Scale(*icon, PulseDown, PulseDip))
            .Append(Engine::Tweens::Scale(*icon, 1, PulseSettle));
    }
    if (auto* count = count_.Get()) {
        Engine::GameObject& object = count->Object();
        auto pulse = Engine::Tweens::NewSequence();
        pulse->SetTarget(object);
        // The count skips the dip and returns over 0.3 - 0.1 = 0.2 s, so it is at rest before the
        // icon.
        pulse->Append(Engine::Tweens::Scale(object, PulseUp, PulseRise))
            .Append(Engine::Tweens::Scale(object, 1, CountReturn - PulseRise));
    }
}

void GoalSlotView::Complete() {
    auto* slot = slot_.Get();
    auto* check = check_.Get();
    if (slot == nullptr || check == nullptr) return;
    if (auto* count = count_.Get()) count->Object().SetActive(false);
    Play(completionFx_.Get());
    Engine::Tweens::Kill(*slot);
    Engine::Tweens::Kill(*check);
    slot->SetLocalScale({1, 1, 1});
    auto swell = Engine::Tweens::NewSequence();
    swell->SetTarget(*slot);
    auto out = Engine::Tweens::Scale(*slot, CompletionScale, CompletionDuration);
    out->SetEase(Engine::Ease::OutElastic);
    auto back = Engine::Tweens::Scale(*slot, 1, CompletionDuration);
    back->SetEase(Engine::Ease::InOutBack);
    // The swell is done at 0.15 s, the slot keeps its size until 0.5 s, and it is back at 0.65 s.
    swell->Insert(0, out).Insert(CompletionHold, back);
    Engine::Ref<Engine::GameObject> mark(check);
    // Appended after the return, so the checkmark starts growing at 0.65 s, when the slot no
    // longer scales it.
    swell->AppendCallback([mark] {
        auto* object = mark.Get();
        if (object == nullptr) return;
        object->SetActive(true);
        Engine::Tweens::Scale(*object, 1, CompletionDuration);
    });
}

}  // namespace Velmoran::Game::Match
