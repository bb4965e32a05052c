#include "windows/MapTasksWindow.h"

#include "events/EventManager.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowBackground.h"
#include "presentation/windows/WindowManager.h"
#include "state/links/Outlet.h"
#include "state/tasks/TaskController.h"
#include "windows/CloneRefs.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowType;
using Quenzal::Events::EventManager;

void MapTasksWindow::RemapAfterClone(const Engine::CloneMap& map) {
    RemapRefs(map, templete, tasksParent, exitButton, tutorArrow, endTasksDiscriptiontext);
}

void MapTasksWindow::OnCreate() {
    GameWindow::OnCreate();
    EventManager::Subscribe<Quenzal::Events::Window_Appear>(this, &MapTasksWindow::OnWindowShow);
    EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &MapTasksWindow::OnWindowHide);
}

void MapTasksWindow::OnRemoved() {
    if (EventManager::Exists()) {
        UnsubscribeTaskComplete();
        EventManager::Unsubscribe<Quenzal::Events::Window_Appear>(this, &MapTasksWindow::OnWindowShow);
        EventManager::Unsubscribe<Quenzal::Events::Window_Hide>(this, &MapTasksWindow::OnWindowHide);
    }
    GameWindow::OnRemoved();
}

void MapTasksWindow::Show(bool isTutor) {
    GameWindow::Show();
    Init(isTutor);
    if (!isTutor) SubscribeExitButton();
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
    row->Object().SetActive(true);
    Engine::Ref<MapTasksWindow> self(this);
    for (const State::TaskInfo* task : tasks) {
        if (task->ReqStars < 1) continue;
        auto copy = Engine::Instantiate(row->Object(), parent);
        auto* view = copy ? copy->GetComponent<Map::TaskView>() : nullptr;
        if (!view) continue;
        if (auto* rect = copy->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(allTasks_.size())});
        view->Init(*task, [self](int reqStars, Engine::GameObject& pivot) {
            if (auto* window = self.Get()) window->OnCompleteClick(reqStars, pivot);
        });
        allTasks_.emplace_back(view);
    }
    row->Object().SetActive(false);
}

void MapTasksWindow::ClearRows() {
    for (auto& view : allTasks_)
        if (auto* v = view.Get()) Engine::Destroy(v->Object());
    allTasks_.clear();
}

void MapTasksWindow::SubscribeExitButton() {
    auto* button = exitButton.Get();
    if (!button) return;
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
    if (!panel || !background || newStarsPanel_) return;
    newStarsPanel_ = Engine::Instantiate(*panel, &background->Object(), panel->Position()).get();
}

void MapTasksWindow::OnCompleteClick(int reqStars, Engine::GameObject& starsPivot) {
    SubscribeExitButton();
    if (auto* arrow = tutorArrow.Get()) arrow->SetActive(false);
    Engine::GameObject* source = newStarsPanel_.Get();
    if (!source)
        if (const auto* map = State::Outlet<ITaskMap>::Get()) source = map->StarsPanel();
    if (auto* stars = Object().GetComponent<TasksWindowStars>(); stars && source) stars->StarsFlight(reqStars, *source, starsPivot);
}

void MapTasksWindow::OnTaskComplete(const Tovask::Events::OnTaskAnimationComplete&) {
    if (auto* controller = Controller()) controller->ForceHide();
    Object().SetActive(false);
    UnsubscribeTaskComplete();
}

void MapTasksWindow::UnsubscribeTaskComplete() {
    EventManager::Unsubscribe<Tovask::Events::OnTaskAnimationComplete>(this, &MapTasksWindow::OnTaskComplete);
}

void MapTasksWindow::OnWindowShow(const Quenzal::Events::Window_Appear& e) {
    const auto* window = e.Window.Get();
    if (!window || window == Controller()) return;
    if (window->Type != WindowType::QuestCustomizationWindow && window->Type != WindowType::NotEnoughtStarsWindow) return;
    auto* controller = Controller();
    if (!controller) return;
    if (controller->IsVisible()) controller->Hide();
    else controller->HideWhenShown();
}

void MapTasksWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    const auto* window = e.Window.Get();
    if (!window || window->Type != WindowType::MapTasksWindow) return;
    if (auto* copy = newStarsPanel_.Get()) Engine::Destroy(*copy);
    newStarsPanel_ = nullptr;
}

}  // namespace Velmoran::Game::UI
