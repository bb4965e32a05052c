/*
 * Binds a row to one task, sells the task for stars and plays what follows the payment. Init must
 * come first: it stores the task, picks the starting angle and wires the button to
 * TryCompleteTask, which does nothing while no task is set. A successful payment reports the stars
 * through the callback and then starts UpdateState, which waits for the stars, turns the faces and
 * finally tells the map. All turning goes through SetAngle, so angle_ and the height scale agree.
 */
#include "windows/TaskView.h"

#include <cmath>

#include "app/MapStarter.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/windows/WindowManager.h"
#include "state/locale/LocaleController.h"
#include "state/progress/ProgressController.h"
#include "state/links/Outlet.h"
#include "state/tasks/TaskController.h"
#include "windows/NotEnoughtStarsWindow.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran::Game::Map {

namespace {

using State::TaskController;
using UI::ITaskMap;

constexpr float kFlipInDelay = 0.5f;
constexpr float kCompletedPause = 0.5f;
constexpr float kCheckmarkSeconds = 0.5f;
constexpr float kCheckmarkBounceSeconds = 0.15f;
constexpr float kAfterFlipWait = 0.2f;
constexpr const char* kDefaultIcon = "ui/task_icon";

ITaskMap* TaskMap() { return State::Outlet<ITaskMap>::Get(); }

}  // namespace

void TaskView::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(titleText, iconImage, checkmark, completeButton, starsCount, panelCompleted, panelActive);
}

// A new row has a height scale of about zero, so it can't be seen until Init turns it up.
void TaskView::OnCreate() { SetAngle(HIDDEN_PANEL_ANGLE); }

// The height is the cosine of the angle: 0 degrees gives 1, 60 gives 0.5, and both -90 and 90 give
// about 0. Only y is replaced; the x and z scales stay as they were.
void TaskView::SetAngle(float degrees) {
    angle_ = degrees;
    Engine::Vec3 scale = Object().LocalScale();
    scale.y = std::cos(degrees * 3.14159265f / 180);
    Object().SetLocalScale(scale);
}

// Both lambdas go through a Ref, so a tween that outlives its row reads 0 and writes nothing.
Engine::TweenHandle TaskView::TurnTo(float degrees, float seconds) {
    Engine::Ref<TaskView> self(this);
    auto tween = Engine::Tweens::To<float>([self] { return self ? self->angle_ : 0.0f; },
                                           [self](float a) {
                                               if (auto* view = self.Get()) view->SetAngle(a);
                                           },
                                           degrees, seconds);
    tween->SetTarget(Object());
    return tween;
}

int TaskView::CurrentStars() const { return State::ProgressController::Instance()->GetStarsOnCurrentMap(); }

int TaskView::TaskStarsProgress() const {
    return taskInfo_ ? TaskController::Instance()->GetStarsProgress(*taskInfo_) : 0;
}

Engine::GameObject* TaskView::StarPivot() const {
    auto* label = starsCount.Get();
    return label ? &label->Object() : nullptr;
}

// Keeps the address of the task, not a copy, so the TaskInfo must outlive the row and also the
// routine that UpdateState runs after payment.
void TaskView::Init(const State::TaskInfo& task, CompleteCallback onComplete) {
    taskInfo_ = &task;
    onComplete_ = std::move(onComplete);
    auto* tasks = TaskController::Instance();
    const bool shown = tasks->IsShown(task);
    // UpdateState clears isOpened_ after a payment, so the next Init brings back the active face;
    // a repeated Init on an open row leaves the faces alone.
    if (!isOpened_) {
        if (auto* face = panelActive.Get()) face->SetActive(true);
        if (auto* face = panelCompleted.Get()) face->SetActive(false);
    }
    if (shown) {
        SetAngle(0);
    } else {
        // A task not shown before starts edge-on and is upright 0.75 s later: 0.5 s of delay, then
        // 0.25 s of turning.
        tasks->ShowTask(task);
        SetAngle(HIDDEN_PANEL_ANGLE);
        TurnTo(0, TURN_SECONDS)->SetDelay(kFlipInDelay);
    }
    isOpened_ = true;

    if (auto* title = titleText.Get())
        title->SetText(Quenzal::State::LocaleController::Instance()->Trans("map/tasks/" + task.Id));
    if (auto* icon = iconImage.Get()) {
        const ITaskMap* map = TaskMap();
        icon->SetSprite(map ? map->TaskIcon(task.Id) : kDefaultIcon);
    }
    if (auto* price = starsCount.Get()) price->SetText(std::to_string(task.ReqStars));
    if (auto* button = completeButton.Get()) {
        Engine::Ref<TaskView> self(this);
        // Init can run again on the same row; without this, one tap would call TryCompleteTask
        // once per Init.
        button->RemoveAllListeners();
        button->AddListener([self] {
            if (auto* view = self.Get()) view->TryCompleteTask();
        });
    }
}

void TaskView::TryCompleteTask() {
    if (!taskInfo_) return;
    const State::TaskInfo& task = *taskInfo_;
    int reqStars = 0;
    // On refusal the window opens only for a real shortage: with 2 stars in hand, 1 already
    // counted and 5 required, 3 < 5 opens it. Any other refusal passes silently.
    if (!TaskController::Instance()->TryComplete(task, reqStars)) {
        if (CurrentStars() + TaskStarsProgress() < task.ReqStars)
            Quenzal::Common::UI::WindowManager::ShowWindow<UI::NotEnoughtStarsWindow>(
                [](UI::NotEnoughtStarsWindow& window) { window.Show(); });
        return;
    }
    // The callback needs the price label as its target; a row without one is still completed, just
    // without the callback.
    if (onComplete_)
        if (auto* pivot = StarPivot()) onComplete_(reqStars, *pivot);
    // The sequence outlives the window on the map's starter.
    Engine::Component* host = MapStarter::Instance();
    // With no map starter the row runs the routine itself.
    if (!host) host = this;
    host->StartRoutine(UpdateState(Engine::Ref<TaskView>(this), task, reqStars));
}

void TaskView::ShowCompletedFace() {
    auto* mark = checkmark.Get();
    if (mark) mark->Object().SetActive(false);
    Engine::Ref<TaskView> self(this);
    auto flip = Engine::Tweens::NewSequence();
    flip->SetTarget(Object());
    auto out = TurnTo(APPEARED_PANEL_ANGLE, TURN_SECONDS);
    out->SetEase(Engine::Ease::InSine);
    flip->Append(out)
        .AppendCallback([self] {
            auto* view = self.Get();
            if (!view) return;
            if (auto* face = view->panelCompleted.Get()) face->SetActive(true);
            if (auto* face = view->panelActive.Get()) face->SetActive(false);
            // The jump from 90 to -90 can't be seen, as the height is about zero at both, and the
            // next turn to 0 goes on in the same direction.
            view->SetAngle(HIDDEN_PANEL_ANGLE);
        })
        .Append(TurnTo(0, TURN_SECONDS))
        .AppendInterval(kCompletedPause);
    if (!mark) return;
    Engine::GameObject& object = mark->Object();
    const Engine::Ref<Engine::Image> image(mark);
    flip->AppendCallback([image] {
            auto* m = image.Get();
            if (!m) return;
            // Starts clear and oversized; the joined fade brings it in while it shrinks to 0.75,
            // then it swings through 1.25 and 0.9 to rest at 1.
            m->SetColor({1, 1, 1, 0});
            m->Object().SetActive(true);
            m->Object().SetLocalScale({1.4f, 1.4f, 1});
        })
        .Append(Engine::Tweens::Scale(object, 0.75f, kCheckmarkSeconds))
        .Join(Engine::Tweens::Fade(*mark, 1, kCheckmarkSeconds))
        .Append(Engine::Tweens::Scale(object, 1.25f, kCheckmarkBounceSeconds))
        .Append(Engine::Tweens::Scale(object, 0.9f, kCheckmarkBounceSeconds))
        .Append(Engine::Tweens::Scale(object, 1.0f, kCheckmarkBounceSeconds));
}

// The row is looked up anew after each wait because it may go during one; the task is held by
// reference throughout.
Engine::Routine TaskView::UpdateState(Engine::Ref<TaskView> self, const State::TaskInfo& task, int reqStars) {
    if (auto* view = self.Get()) {
        view->TurnTo(APPEARED_PANEL_ANGLE, TURN_SECONDS)->SetEase(Engine::Ease::InSine);
        view->isOpened_ = false;
    }
    // A free task skips the waits and the completed face, and the map is only refreshed.
    if (task.ReqStars <= 0) {
        if (auto* map = TaskMap()) map->UpdateMapState();
        co_return;
    }
    // Three stars hold the row back for 1.26 s. This wait and the next run even without the row;
    // only the task's own AnimationDelay is skipped then.
    co_await Engine::WaitForSeconds{static_cast<float>(reqStars) * STAR_SECONDS};
    if (auto* view = self.Get()) view->ShowCompletedFace();
    co_await Engine::WaitForSeconds{kAfterFlipWait};
    if (auto* view = self.Get()) {
        view->SetAngle(HIDDEN_PANEL_ANGLE);
        co_await Engine::WaitForSeconds{task.AnimationDelay};
    }
    if (auto* map = TaskMap()) map->FireTaskCompleteEvent(task);
}

}  // namespace Velmoran::Game::Map
