/*
 * Keeps the daily task button in step with the tasks controller and animates progress won in a
 * level. InitView shows the current goal, switches the button off once the chain is complete, or
 * stores the current minute in refreshMinute_ so that OnUpdate tries again when the minute
 * changes. A finished task event plays an animation and then calls InitView(true), which goes
 * through UpdateProgress to PlayIncrease if LastLevelIncrement is positive. The running animation
 * lives in sequence_, which is reset before another is built and when the component is removed.
 */
#include "map/DailyQuestMainButton.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "platform/Debug.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/TweenHelper.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/time/TimeController.h"
#include "windows/DailyTaskGoalSprites.h"

namespace Velmoran::Game::Rewards {
namespace {

using Quenzal::Common::TweenHelper;
using Quenzal::Events::EventManager;
using State::DailyTasksController;

constexpr const char* kFill = "_Fill";

DailyTasksController* Tasks() { return DailyTasksController::Instance(); }

Engine::TweenHandle Eased(Engine::TweenHandle tween, Engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

// Integer division drops the seconds, so two readings differ only once the clock enters another
// minute.
std::int64_t MinuteNow() {
    return Quenzal::State::TimeController::Instance()->InterpolatedTime().Ticks() /
           Quenzal::Utils::DateTime::TicksPerMinute;
}

}  // namespace

void DailyQuestMainButton::OnCreate() {
    MapRewardsButtonsImplementation::OnCreate();
    spritesDict_ = Game::UI::DailyTaskGoalSprites();
    dailyTaskFinished_ =
        EventManager::Subscribe<Tovask::Events::DailyTaskFinished>(this, &DailyQuestMainButton::OnDailyTaskFinished);
    if (auto* bar = QuestProgress.Get()) bar->MaterialInstance();
}

void DailyQuestMainButton::OnRemoved() {
    sequence_ = TweenHelper::ResetSequence(sequence_, false);
    dailyTaskFinished_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

bool DailyQuestMainButton::IsReady() const { return Tasks() && Tasks()->IsReady(); }

bool DailyQuestMainButton::IsVisible() const { return Tasks() && Tasks()->IsActive(); }

void DailyQuestMainButton::InitView(bool animate) {
    auto* tasks = Tasks();
    if (!tasks) return;
    // Clears any pending retry; only the last branch below arms it again.
    refreshMinute_ = -1;
    const State::DailyTaskInfo* task = nullptr;
    if (tasks->TryGetCurTaskInfo(task) && !task->Goals.empty()) {
        if (task->Goals.size() > 1) Engine::Debug::LogError("displaying more than 1 element is not supported");
        const std::string& id = task->Goals.front().Name;
        // An unknown goal is logged and leaves the earlier picture in place; the rest of the look
        // is still updated.
        const auto sprite = spritesDict_.find(id);
        if (sprite == spritesDict_.end())
            Engine::Debug::LogError("cant find key " + id + " in spritesDict ");
        else if (auto* image = mainImage.Get())
            image->SetSprite(sprite->second);
        // Without animate the count and the bar keep what they showed before.
        if (animate) UpdateProgress();
        SetActiveButtonElements(IsReady());
        SetShine(IsReady());
        return;
    }
    if (tasks->CurrentChainIsComplete()) {
        ActiveButton(false);
        return;
    }
    RefreshOnNextMinute();
}

void DailyQuestMainButton::RefreshOnNextMinute() { refreshMinute_ = MinuteNow(); }

void DailyQuestMainButton::Init() {
    if (IsReady()) PlayReadyAnimation(true);
}

void DailyQuestMainButton::OnDailyTaskFinished(const Tovask::Events::DailyTaskFinished&) {
    if (IsReady())
        PlayReadyAnimation(true);
    else
        PlayActivateAnimation();
    InitView(true);
}

void DailyQuestMainButton::OnButtonClick() {
    const Map::MapHolder* holder = map.Get();
    if (!holder || !holder->IsReady() || !Tasks()) return;
    Tasks()->TryOpenWindow(nullptr);
    if (IsReady()) PlayActivateAnimation();
}

void DailyQuestMainButton::OnUpdate() {
    auto* tasks = Tasks();
    if (!tasks) return;
    // A value of -1 means no retry is pending. Armed at minute 100, InitView runs when MinuteNow
    // gives 101, and re-arms with 101 if there is still no task.
    if (refreshMinute_ >= 0 && MinuteNow() != refreshMinute_) InitView(false);
    Quenzal::State::Common::TimeDelta left;
    // Without an end time the method stops here, leaving the button's active state as it was.
    if (!tasks->TryGetTimeSpanUntilEndTaskDay(left)) {
        RefreshTimerText("--:--");
        return;
    }
    RefreshTimer(left);
    ActiveButton(!tasks->CurrentChainIsComplete() && IsVisible());
}

void DailyQuestMainButton::SetFill(float fill) {
    if (auto* bar = QuestProgress.Get()) bar->MaterialInstance().SetFloat(kFill, fill);
}

// Called only from InitView, which has already checked that the controller exists. With progress
// 7, total 10 and an increment of 3, the text reads 7/10 at once, while the bar is set to 0.4 and
// PlayIncrease later brings it to 0.7. A total of 0 counts as a full bar.
void DailyQuestMainButton::UpdateProgress() {
    auto* tasks = Tasks();
    const int inc = tasks->LastLevelIncrement;
    const auto [progress, total] = tasks->GetCompletedProgress();
    if (auto* text = questProgressText.Get())
        text->SetText(std::to_string(progress) + "/" + std::to_string(total));
    const float fill = total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 1.0f;
    if (inc <= 0) {
        SetFill(fill);
        return;
    }
    // Taken once: a later InitView(true) that finds 0 here sets the bar directly instead of
    // replaying the flight.
    tasks->LastLevelIncrement = 0;
    if (auto* text = plus_text.Get()) {
        text->SetText("+" + std::to_string(inc));
        // White restores the alpha that the last flight faded to 0.
        text->SetColor(Engine::Color::White());
    }
    SetFill(total > 0 ? static_cast<float>(progress - inc) / static_cast<float>(total) : 1.0f);
    PlayIncrease(fill);
}

// The flying icon lifts out of the button into the bar, which then fills.
void DailyQuestMainButton::PlayIncrease(float fill) {
    auto* fly = flyTransform.Get();
    auto* bar = progressTransform.Get();
    if (auto* image = flyImage.Get()) {
        if (auto* main = mainImage.Get()) image->SetSprite(main->Sprite());
        image->SetColor(Engine::Color::White());
    }
    if (fly) fly->SetLocalScale({0, 0, 0});
    sequence_ = TweenHelper::ResetSequence(sequence_, true);
    sequence_ = TweenHelper::CreateSequence(this);
    auto& seq = *sequence_;
    seq.AppendInterval(1.5f);
    if (bar) {
        struct Pulse {
            float at, scale, seconds;
        };
        for (const Pulse& p : {Pulse{1.3f, 1.2f, 0.3f}, Pulse{1.5f, 1.05f, 0.2f}, Pulse{1.6f, 0.9f, 0.2f},
                               Pulse{1.7f, 1.0f, 0.2f}})
            seq.Insert(p.at, Eased(Engine::Tweens::Scale(*bar, p.scale, p.seconds), Engine::Ease::InOutSine));
    }
    // The callbacks keep a Ref instead of this and look it up on firing, so they do nothing once
    // the button is gone.
    Engine::Ref<DailyQuestMainButton> self(this);
    // Returns the icon to its start point, since the previous flight left it at local 0, 0.
    seq.InsertCallback(1.5f, [self] {
        auto* button = self.Get();
        if (!button) return;
        if (auto* flying = button->flyTransform.Get(); flying && button->flyOrigin)
            flying->SetPosition(button->flyOrigin->Position());
        if (auto* idle = button->flyIdleParticles.Get()) idle->Play();
    });
    if (fly) {
        seq.Insert(1.5f, Eased(Engine::Tweens::Scale(*fly, 1, 0.75f), Engine::Ease::OutBack));
        // Sideways motion takes 0.6 s while height goes up to 250 and back to 0 in two halves of
        // 0.3 s, so the icon flies an arc that ends at 2.85 s, when the sparks start.
        seq.Insert(2.25f, Engine::Tweens::LocalMoveX(*fly, 0, 0.6f));
        seq.Insert(2.25f, Engine::Tweens::LocalMoveY(*fly, 250, 0.3f));
        seq.Insert(2.55f, Engine::Tweens::LocalMoveY(*fly, 0, 0.3f));
    }
    if (auto* image = flyImage.Get()) seq.Insert(2.8f, Engine::Tweens::Fade(*image, 0, 0.3f));
    if (auto* text = plus_text.Get()) seq.Insert(2.8f, Engine::Tweens::Fade(*text, 0, 0.3f));
    seq.InsertCallback(2.85f, [self] {
        auto* button = self.Get();
        if (!button) return;
        for (auto* particles : {button->ProgressSparks.Get(), button->flyGoalParticles.Get()})
            if (particles) particles->Play();
        button->DisableReadyButtonAndTimer(false);
    });
    const auto get = [self] {
        auto* button = self.Get();
        auto* bar = button ? button->QuestProgress.Get() : nullptr;
        return bar && bar->GetMaterial() ? bar->GetMaterial()->GetFloat(kFill) : 0.0f;
    };
    const auto set = [self](float value) {
        if (auto* button = self.Get()) button->SetFill(value);
    };
    seq.Insert(3.1f, Eased(Engine::Tweens::To<float>(get, set, fill, 0.35f), Engine::Ease::InOutSine));
    seq.InsertCallback(4.45f, [self] {
        auto* button = self.Get();
        if (!button) return;
        if (auto* sparks = button->ProgressSparks.Get()) sparks->Stop();
        button->SetActiveButtonElements(button->IsReady());
    });
    // Either object may be absent. Each step begins where the one before it ends, at 4.45, 4.75,
    // 4.95 and 5.15 s, and the last returns the scale to 1.
    for (auto* pulsed : {timerTransform.Get(), bar}) {
        if (!pulsed) continue;
        seq.Insert(4.45f, Eased(Engine::Tweens::Scale(*pulsed, 1.2f, 0.3f), Engine::Ease::InOutSine));
        seq.Insert(4.75f, Eased(Engine::Tweens::Scale(*pulsed, 0.9f, 0.2f), Engine::Ease::InOutSine));
        seq.Insert(4.95f, Eased(Engine::Tweens::Scale(*pulsed, 1.05f, 0.2f), Engine::Ease::InOutSine));
        seq.Insert(5.15f, Eased(Engine::Tweens::Scale(*pulsed, 1, 0.2f), Engine::Ease::InOutSine));
    }
}

}  // namespace Velmoran::Game::Rewards
