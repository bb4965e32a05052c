/*
 * Draws the task face and, when a task follows a collected one, plays the change between them.
 * InitView chooses the path: mainWindow.Init sets the whole face at once, while AnimateRoutine
 * first draws the previous task and then swaps background, text, bar and icon in timed steps. Both
 * paths draw through the Window methods. A sprite index out of range or an unknown goal id is
 * logged and leaves the old picture.
 */
#include "windows/DailyTaskWindowAnimation.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/helpers/TweenHelper.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/locale/LocaleController.h"
#include "windows/DailyTaskGoalSprites.h"
#include "windows/widgets/DrawBarFromItsSlider.h"

namespace Velmoran::Game::UI {
namespace {

using State::DailyTasksController;
using State::DailyTaskInfo;
using State::TaskGoal;

DailyTasksController& Tasks() { return *DailyTasksController::Instance(); }

// With three sprites the valid indexes are 0 to 2; 3 is logged and the image keeps its sprite. The
// array name serves only the message.
void SetSprite(Engine::Image* image, const std::vector<std::string>& sprites, int index, const char* array) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        Engine::Debug::LogError("index " + std::to_string(index) + " is outside the bounds of the array " + array);
        return;
    }
    if (image) image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

// Hands the tween back so that it can be eased and appended in one expression.
Engine::TweenHandle Eased(Engine::TweenHandle tween, Engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

}  // namespace

void DailyTaskWindowAnimation::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(mainWindow.bgImage, mainWindow.crossImage, mainWindow.bgOverSparks, mainWindow.descriptionSparks,
              mainWindow.fireworksParticles, mainWindow.descriptionText, mainWindow.dailyTaskProgressBar,
              mainWindow.goalImage);
}

void DailyTaskWindowAnimation::OnCreate() {
    if (auto* bar = mainWindow.dailyTaskProgressBar.Get()) Map::UI::DrawBarFromItsSlider(*bar);
}

void DailyTaskWindowAnimation::InitView(const DailyTaskInfo& curTask, const TaskGoal& taskGoal) {
    if (Tasks().AnimationIsReady(curTask))
        StartRoutine(AnimateRoutine(curTask, taskGoal));
    else
        mainWindow.Init(curTask, taskGoal);
}

Engine::Routine DailyTaskWindowAnimation::AnimateRoutine(const DailyTaskInfo& curTask, const TaskGoal& goal) {
    const DailyTaskInfo* previous = nullptr;
    // The previous task is read before RefreshPrevTaskIndex is called, on either path. Without a
    // usable one the new face is set at once.
    if (!Tasks().TryGetPrevTaskInfo(previous) || previous->Goals.empty()) {
        Engine::Debug::LogError("cant find prev task info");
        Tasks().RefreshPrevTaskIndex();
        mainWindow.Init(curTask, goal);
        co_return;
    }
    Tasks().RefreshPrevTaskIndex();
    mainWindow.Init(*previous, previous->Goals.front());
    co_await Engine::WaitForSeconds{0.65f};
    for (auto* particles : {mainWindow.fireworksParticles.Get(), mainWindow.bgOverSparks.Get()})
        if (particles) particles->Play();
    co_await Engine::WaitForSeconds{0.15f};
    mainWindow.InitBg(curTask.StepIndex);
    co_await Engine::WaitForSeconds{0.3f};
    if (auto* text = mainWindow.descriptionText.Get()) {
        if (auto* sparks = mainWindow.descriptionSparks.Get()) sparks->Play();
        // Grow for 0.3 s, hold 0.3, swap the text at 0.6, hold 0.3, shrink for 0.3: 1.2 s in all,
        // the same as the wait below. Change the two together, or the bar and icon will move
        // before the text has settled.
        auto seq = Quenzal::Common::TweenHelper::CreateSequence(this);
        seq->Append(Eased(Engine::Tweens::Scale(text->Object(), 1.2f, 0.3f), Engine::Ease::OutBack));
        seq->AppendInterval(0.3f);
        // Copied, as the callback runs later than this line; the Ref covers a component that has
        // gone by then.
        const std::string key = curTask.GoalsLocKey;
        const int count = DailyTasksController::GetGoalCount(goal);
        Engine::Ref<DailyTaskWindowAnimation> self(this);
        seq->AppendCallback([self, key, count] {
            if (auto* animation = self.Get()) animation->mainWindow.InitText(key, count);
        });
        seq->AppendInterval(0.3f);
        seq->Append(Eased(Engine::Tweens::Scale(text->Object(), 1, 0.3f), Engine::Ease::OutBack));
        co_await Engine::WaitForSeconds{1.2f};
    }
    // Reached after 0.65 + 0.15 + 0.3 + 1.2 = 2.3 s, or 1.1 s without a description label. Until
    // here the bar and icon still show the previous task.
    mainWindow.InitProgressBar(curTask, true);
    mainWindow.InitGoalIcon(goal.Name);
}

void DailyTaskWindowAnimation::Window::Init(const DailyTaskInfo& task, const TaskGoal& goal) {
    InitBg(task.StepIndex);
    InitProgressBar(task, false);
    InitText(task.GoalsLocKey, DailyTasksController::GetGoalCount(goal));
    InitGoalIcon(goal.Name);
}

void DailyTaskWindowAnimation::Window::InitBg(int index) {
    SetSprite(bgImage.Get(), windowSettings.bgSprites, index, "BgSprites");
    SetSprite(crossImage.Get(), windowSettings.crossSprites, index, "crossSprites");
}

void DailyTaskWindowAnimation::Window::InitProgressBar(const DailyTaskInfo& task, bool animate) {
    if (task.Goals.empty()) return;
    if (task.Goals.size() > 1) Engine::Debug::LogError("displaying more than 1 element is not supported");
    // The first goal alone sets the bar's target, even when the task has more.
    if (auto* bar = dailyTaskProgressBar.Get())
        bar->Init(Tasks().GetCompletedGoalsCount(task), DailyTasksController::GetGoalCount(task.Goals.front()),
                  animate);
}

void DailyTaskWindowAnimation::Window::InitText(const std::string& goalsLocKey, int count) {
    if (auto* text = descriptionText.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->TransFormat(goalsLocKey, count));
}

void DailyTaskWindowAnimation::Window::InitGoalIcon(const std::string& id) {
    // Kept once filled, so definitions loaded later do not change it. Ids are matched in the goal
    // table's own spelling, BOMB and not bomb, unlike in the lower-case icon catalogue.
    if (windowSettings.SpritesDict.empty()) windowSettings.SpritesDict = DailyTaskGoalSprites();
    const auto found = windowSettings.SpritesDict.find(id);
    if (found == windowSettings.SpritesDict.end()) {
        Engine::Debug::LogError("cant find key " + id + " in spritesDict ");
        return;
    }
    if (auto* image = goalImage.Get()) image->SetSprite(found->second);
}

}  // namespace Velmoran::Game::UI
