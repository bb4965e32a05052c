/*
 * Lends the map's tasks button to an introduction window and takes it back afterwards.
 * OpenWindow's callback runs Init before showing the window, so the Window_Show subscription is in
 * place when the window appears; OnWindowShow then moves the button over. When the introduction
 * hides, the button returns to its parent, and TasksButton's IsTutor flag decides whether the
 * tutorial ends there or waits for the tasks window to hide. OnRemoved drops a subscription still
 * waiting.
 */
#include "map/tutorials/IntroduceTasksTutorial.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"

namespace Velmoran::Game::Tutorial {

using Quenzal::Events::EventManager;
using Quenzal::Events::Window_Show;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void IntroduceTasksTutorial::OpenWindow() {
    // The callback holds a Ref and checks it, so a tutorial that is gone by then is skipped and
    // the window is still shown.
    Engine::Ref<IntroduceTasksTutorial> self(this);
    Quenzal::Common::UI::WindowManager::ShowWindow(
        WINDOW_CLASS, WindowType::IntroduceTasksWindow, [self](Quenzal::Common::UI::WindowController& window) {
            if (auto* tutorial = self.Get()) tutorial->Init(window);
            window.Show();
        });
}

void IntroduceTasksTutorial::Init(Quenzal::Common::UI::WindowController& window) {
    window_ = &window;
    auto* button = taskButton.Get();
    // Returning early here or below leaves the button on the map, but the window still opens, and
    // its hiding still finishes the tutorial.
    if (!button) {
        Log::TraceError(LogTag::Tutorial, "taskButton is null on IntroduceTasksTutorial");
        return;
    }
    auto* tasks = button->Object().GetComponent<Map::UI::TasksButton>();
    if (!tasks) {
        Log::TraceError(LogTag::Tutorial, "cant get component TasksButton on object taskButton");
        return;
    }
    taskButtonComponent_ = tasks;
    BindButtons();
    tasks->IsTutor = true;
    if (!windowShow_) windowShow_ = EventManager::Subscribe<Window_Show>(this, &IntroduceTasksTutorial::OnWindowShow);
}

// As the window becomes shown, in the same moment: its appearing hides the
// map's buttons, and its growing in would carry the button along.
void IntroduceTasksTutorial::OnWindowShow(const Window_Show& e) {
    if (!window_ || e.Window.Get() != window_.Get()) return;
    StopWaitingForShow();
    ShowButtonOver();
}

void IntroduceTasksTutorial::ShowButtonOver() {
    if (auto* moved = taskButtonTransform.Get()) {
        // Position and scale are local to the present parent, so they must be read before
        // SetParent changes it.
        startPosition_ = moved->LocalPosition();
        startScale_ = moved->LocalScale();
        moved->SetParent(&window_->Object(), true);
    }
    if (auto* arrow = tutorArrow.Get()) arrow->SetActive(true);
    if (auto* fade = taskButtonFadeController.Get()) fade->Show();
}

void IntroduceTasksTutorial::StopWaitingForShow() {
    windowShow_.Reset();
}

void IntroduceTasksTutorial::OnRemoved() {
    StopWaitingForShow();
    WindowIntroduction::OnRemoved();
}

// After the tasks button's own listener, so the tasks window is asked for first.
void IntroduceTasksTutorial::BindButtons() {
    // Init runs at each opening, while the listeners stay on the buttons; without the flag a
    // second opening would add them twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    Engine::Ref<IntroduceTasksTutorial> self(this);
    for (auto* button : {taskButton.Get(), cloudButton.Get()})
        if (button)
            button->AddListener([self] {
                if (auto* tutorial = self.Get()) tutorial->CloseIntroduction();
            });
}

void IntroduceTasksTutorial::CloseIntroduction() {
    // The type is checked as well, so a controller that is not the introduction's is never hidden
    // from here.
    if (auto* window = window_.Get(); window && window->Type == WindowType::IntroduceTasksWindow) window->Hide();
}

void IntroduceTasksTutorial::PutButtonBack() {
    // A button that already stands under startParent is left alone, for example when the
    // introduction closed before the button was moved. Otherwise the parent is set first, because
    // the stored position and scale are relative to it.
    if (auto* moved = taskButtonTransform.Get(); moved && startParent && moved->Parent() != startParent.Get()) {
        moved->SetParent(startParent.Get(), false);
        moved->SetLocalPosition(startPosition_);
        moved->SetLocalScale(startScale_);
    }
    if (auto* arrow = tutorArrow.Get()) arrow->SetActive(false);
}

void IntroduceTasksTutorial::OnWindowHidden(WindowType type) {
    if (type == WindowType::MapTasksWindow) {
        Finish();
        return;
    }
    if (type != WindowType::IntroduceTasksWindow) return;
    StopWaitingForShow();
    window_ = nullptr;
    PutButtonBack();
    // Closed without the tasks button pressed: the introduction has been
    // seen, and its tutorial must not stay running, holding back every other.
    auto* tasks = taskButtonComponent_.Get();
    // A cleared flag means the tutorial goes on until MapTasksWindow hides. With no tasks
    // component found, nothing can clear it, so the tutorial finishes here.
    if (tasks && !tasks->IsTutor) return;
    if (tasks) tasks->IsTutor = false;
    Finish();
}

}  // namespace Velmoran::Game::Tutorial
