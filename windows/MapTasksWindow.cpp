/*
 * Lists the available tasks as rows, sends stars to the row that is pressed, and pays out full
 * episodes. Show rebuilds the rows through Init, which ends in ReInitView; that locks the map and
 * starts the episode bar. The bar's callback starts GetRewardsRoutine, which may open a gift, and
 * closing the gift leads back to ReInitView. The window event subscriptions last from OnCreate to
 * OnRemoved, while the task completion one is made anew by each Show.
 */
#include "windows/MapTasksWindow.h"

#include "app/MapStarter.h"
#include "events/EventManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowBackground.h"
#include "presentation/windows/WindowManager.h"
#include "state/GameState.h"
#include "state/episodes/EpisodesController.h"
#include "state/links/Outlet.h"
#include "state/tasks/TaskController.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowType;
using Quenzal::Events::EventManager;

namespace {

// Seconds. The gift opens 0.5 after the bar's callback, the content starts to fade 0.2 later and
// is gone after another 0.25, about 0.95 in all. On the way back the content waits 2 before fading
// in.
constexpr float kRewardDelay = 0.5f;
constexpr float kRewardOpened = 0.2f;
constexpr float kContentFade = 0.25f;
constexpr float kContentBackDelay = 2;

void LockMap(bool locked) {
    auto* starter = MapStarter::Instance();
    if (!starter) return;
    if (locked) starter->LockAllControls();
    else starter->UnlockAllControls();
}

void FadeContent(Engine::CanvasGroup& group, float alpha, float delay) {
    auto fade = Engine::Tweens::Fade(group, alpha, kContentFade);
    fade->SetDelay(delay);
}

}  // namespace

void MapTasksWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(templete, tasksParent, exitButton, tutorArrow, endTasksDiscriptiontext, episodeBar, mapTaskReward,
              mainContentCanvasGroup);
}

void MapTasksWindow::OnCreate() {
    GameWindow::OnCreate();
    windowAppear_ = EventManager::Subscribe<Quenzal::Events::Window_Appear>(this, &MapTasksWindow::OnWindowShow);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &MapTasksWindow::OnWindowHide);
}

void MapTasksWindow::OnRemoved() {
    taskAnimationComplete_.Reset();
    windowAppear_.Reset();
    windowHide_.Reset();
    GameWindow::OnRemoved();
}

void MapTasksWindow::Show(bool isTutor) {
    GameWindow::Show();
    Init(isTutor);
    if (!isTutor) SubscribeExitButton();
    // Subscribed here and not in OnCreate because hiding the window drops it, so each opening
    // needs a new one.
    taskAnimationComplete_ =
        EventManager::Subscribe<Tovask::Events::OnTaskAnimationComplete>(this, &MapTasksWindow::OnTaskComplete);
    DuplicateStarsPanel();
}

void MapTasksWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void MapTasksWindow::Init(bool isTutor) {
    // A window kept from an earlier opening lists the tasks of now.
    ClearRows();
    std::vector<const State::TaskInfo*> tasks;
    const bool any = State::TaskController::Instance()->TryGetGetAvailableTasks(tasks);
    if (auto* arrow = tutorArrow.Get()) arrow->SetActive(any && isTutor);
    if (auto* text = endTasksDiscriptiontext.Get()) text->SetActive(!any);
    auto* row = templete.Get();
    auto* parent = tasksParent.Get();
    if (!row || !parent) return;
    // The template row is switched on while it is cloned so that the copies start active, and is
    // switched off again after the loop.
    row->Object().SetActive(true);
    Engine::Ref<MapTasksWindow> self(this);
    for (const State::TaskInfo* task : tasks) {
        if (task->ReqStars < 1) continue;
        auto copy = Engine::Instantiate(row->Object(), parent);
        auto* view = copy ? copy->GetComponent<Map::TaskView>() : nullptr;
        if (!view) continue;
        // The offset uses the number of rows already added, so skipped tasks leave no gap. With
        // the default rowHeight of 170 the first row sits at 0, the second at -170 and the third
        // at -340.
        if (auto* rect = copy->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(allTasks_.size())});
        // The row's callback holds a Ref and not a raw pointer, so a click that arrives after the
        // window is gone does nothing.
        view->Init(*task, [self](int reqStars, Engine::GameObject& pivot) {
            if (auto* window = self.Get()) window->OnCompleteClick(reqStars, pivot);
        });
        allTasks_.emplace_back(view);
    }
    row->Object().SetActive(false);
    ReInitView();
}

// The map's controls stay locked from here until the bar has filled and a
// completed episode's reward is offered, or at once when the bar stands.
void MapTasksWindow::ReInitView() {
    LockMap(true);
    auto* bar = episodeBar.Get();
    Engine::Ref<MapTasksWindow> self(this);
    // A true result means the unlock is left to GetRewardsRoutine; on false, or without a bar, it
    // is done right below.
    const bool filling = bar && bar->InitView([self] {
        // On the map's starter, so that it does not hang on the window.
        Engine::Component* host = MapStarter::Instance();
        if (!host) host = self.Get();
        if (host) host->StartRoutine(GetRewardsRoutine(self));
    });
    if (!filling) LockMap(false);
}

// The episode completes only once its gift stands in the window, which
// pays it as it opens: a window gone meanwhile costs no reward.
Engine::Routine MapTasksWindow::GetRewardsRoutine(Engine::Ref<MapTasksWindow> self) {
    auto* episodes = State::EpisodesController::Instance();
    if (episodes->CurrentEpisodeIsFull()) {
        if (auto* window = self.Get())
            if (auto* content = window->mainContentCanvasGroup.Get()) content->SetInteractable(false);
        // The window may be destroyed during a wait, so self is resolved again after each one and
        // no raw window pointer is kept across a co_await.
        co_await Engine::WaitForSeconds{kRewardDelay};
        const bool opened = self.Get() && self.Get()->OpenEpisodeGift();
        if (opened) co_await Engine::WaitForSeconds{kRewardOpened};
        if (auto* window = self.Get())
            if (auto* content = window->mainContentCanvasGroup.Get()) {
                // Without its gift the episode stays full, its reward kept for a later opening.
                if (opened) FadeContent(*content, 0, 0);
                else content->SetInteractable(true);
            }
    }
    // Reached whether or not the episode was full or the gift opened, so the lock taken in
    // ReInitView is released on each of these paths.
    LockMap(false);
}

bool MapTasksWindow::OpenEpisodeGift() {
    Engine::Ref<MapTasksWindow> self(this);
    auto* gift = GiftRewardWindow::Spawn(mapTaskReward.Get(), &Object(), "MapTasksWindow", [self] {
        if (auto* window = self.Get()) window->OnTasksRewardsClick();
    });
    const State::RewardPackItemInfo* pack = nullptr;
    // The episode and its gift, which pays as it opens, are one save.
    auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
    // The order of the test matters: without a gift TryCompleteEpisode is not called and the
    // episode stays uncompleted. If the completion itself fails, the gift already spawned is
    // destroyed. Past this point pack has been filled in.
    if (!gift || !State::EpisodesController::Instance()->TryCompleteEpisode(pack)) {
        if (gift) Engine::Destroy(gift->Object());
        return false;
    }
    spawnedTasksRewardWindow_ = gift;
    gift->OpenGift(*pack, EPISODE_REWARD_SOURCE);
    return true;
}

// Brings the content back and closes the gift, then runs the bar again. If the episode that is now
// current is full too, the same path offers its reward.
void MapTasksWindow::OnTasksRewardsClick() {
    if (auto* content = mainContentCanvasGroup.Get()) {
        FadeContent(*content, 1, kContentBackDelay);
        content->SetInteractable(true);
    }
    if (auto* gift = spawnedTasksRewardWindow_.Get()) gift->DisableGiftWindowAndGetRewards();
    spawnedTasksRewardWindow_ = nullptr;
    ReInitView();
}

void MapTasksWindow::ClearRows() {
    for (auto& view : allTasks_)
        if (auto* v = view.Get()) Engine::Destroy(v->Object());
    // Emptying the list also restarts the row offsets at 0 for the next Init.
    allTasks_.clear();
}

void MapTasksWindow::SubscribeExitButton() {
    auto* button = exitButton.Get();
    if (!button) return;
    // This runs from Show and again from each row click, so the earlier listener is removed to
    // keep one Hide per press.
    button->RemoveAllListeners();
    Engine::Ref<MapTasksWindow> self(this);
    button->AddListener([self] {
        if (auto* window = self.Get()) window->Hide();
    });
}

void MapTasksWindow::DuplicateStarsPanel() {
    const auto* map = State::Outlet<ITaskMap>::Get();
    Engine::GameObject* panel = map ? map->StarsPanel() : nullptr;
    auto* background = WindowManager::Instance().Background();
    // An existing copy is kept, so there is at most one at a time. It is parented to the
    // background and not to this window, which is why OnWindowHide has to destroy it.
    if (!panel || !background || newStarsPanel_) return;
    newStarsPanel_ = Engine::Instantiate(*panel, &background->Object(), panel->Position()).get();
}

void MapTasksWindow::OnCompleteClick(int reqStars, Engine::GameObject& starsPivot) {
    SubscribeExitButton();
    if (auto* arrow = tutorArrow.Get()) arrow->SetActive(false);
    Engine::GameObject* source = newStarsPanel_.Get();
    // Without a copy the stars fly from the map's own panel.
    if (!source)
        if (const auto* map = State::Outlet<ITaskMap>::Get()) source = map->StarsPanel();
    if (auto* stars = Object().GetComponent<TasksWindowStars>(); stars && source) stars->StarsFlight(reqStars, *source, starsPivot);
}

void MapTasksWindow::OnTaskComplete(const Tovask::Events::OnTaskAnimationComplete&) {
    if (auto* controller = Controller()) controller->ForceHide();
    Object().SetActive(false);
    taskAnimationComplete_.Reset();
}

void MapTasksWindow::OnWindowShow(const Quenzal::Events::Window_Appear& e) {
    const auto* window = e.Window.Get();
    // The event also arrives for this window's own appearance, which must not make it hide itself.
    if (!window || window == Controller()) return;
    if (window->Type != WindowType::QuestCustomizationWindow && window->Type != WindowType::NotEnoughtStarsWindow) return;
    auto* controller = Controller();
    if (!controller) return;
    // This window gives way to the two types above. If it is not visible yet, the request is left
    // with HideWhenShown.
    if (controller->IsVisible()) controller->Hide();
    else controller->HideWhenShown();
}

// Each opening makes a window of its own and the hidden ones stay in the
// scene: a hidden window hears no task completion, which would hide it again.
void MapTasksWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    const auto* window = e.Window.Get();
    // Only this window's own hiding counts. The cleanup follows the event and not Hide(), because
    // OnWindowShow closes the window through the controller directly.
    if (!window || window != Controller()) return;
    taskAnimationComplete_.Reset();
    if (auto* copy = newStarsPanel_.Get()) Engine::Destroy(*copy);
    newStarsPanel_ = nullptr;
}

}  // namespace Velmoran::Game::UI
