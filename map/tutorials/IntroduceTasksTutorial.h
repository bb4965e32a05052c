#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "map/MapButton.h"
#include "map/TasksButton.h"
#include "map/tutorials/WindowIntroduction.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "presentation/windows/WindowController.h"

namespace Velmoran::Game::Tutorial {

// Introduces the map's tasks: the introduction window takes the tasks
// button into itself, pointed at by an arrow, and either of the button's
// faces closes it. The tutorial lasts until the tasks window the button
// opens (in its tutorial mode) has closed, or with the introduction when it
// closes without the button pressed.
class IntroduceTasksTutorial : public WindowIntroduction {
public:
    static constexpr const char* WINDOW_CLASS = "IntroduceTasksWindow";

    // Set in the scene.
    std::string _tutorId;
    Engine::Ref<Engine::GameObject> taskButtonTransform;
    Engine::Ref<Engine::Button> taskButton;
    Engine::Ref<Engine::Button> cloudButton;
    Engine::Ref<Map::UI::MapButton> taskButtonFadeController;
    Engine::Ref<Engine::GameObject> startParent;
    Engine::Ref<Engine::GameObject> tutorArrow;

    const std::string& TutorId() const override { return _tutorId; }
    bool TryBeginTutorial() override { return Begin(false); }

protected:
    void OpenWindow() override;
    WindowType FinishWindow() const override { return WindowType::MapTasksWindow; }
    void OnWindowHidden(WindowType type) override;
    void OnRemoved() override;

private:
    void Init(Quenzal::Common::UI::WindowController& window);
    void OnWindowShow(const Quenzal::Events::Window_Show& e);
    void ShowButtonOver();
    void StopWaitingForShow();
    void BindButtons();
    void CloseIntroduction();
    void PutButtonBack();

    Engine::Ref<Map::UI::TasksButton> taskButtonComponent_;
    // Where the button stood under its own parent, as the window's closing
    // animation may have shrunk it by the time it goes back.
    Engine::Vec3 startPosition_{};
    Engine::Vec3 startScale_{1, 1, 1};
    Engine::Ref<Quenzal::Common::UI::WindowController> window_;
    bool buttonsBound_ = false;
    Quenzal::Events::Subscription windowShow_;
};

}  // namespace Velmoran::Game::Tutorial
