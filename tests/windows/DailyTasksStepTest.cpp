#include <gtest/gtest.h>

#include "core/logging/Log.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/DailyTaskWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/PreLoadingWindow.h"
#include "windows/RateUsWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Quenzal::Common::UI::WindowType;
using Velmoran::State::DailyTasksController;

// The whole game with every level won, past the start's loading window and
// scene, and an object to run the step on.
class DailyTasksStepTest : public LevelWindowsTest {
protected:
    DailyTasksStepTest() {
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
        Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
        for (int i = 0; i < 600 && Loading(); ++i) Frames(1);
        host_ = Engine::GameObject::Create("Host");
        routines_ = &host_->AddComponent<Host>();
    }
    static bool Loading() {
        auto* window = Engine::FindFirstOfType<PreLoadingWindow>();
        return window && window->Controller()->State() != WindowState::Hidden;
    }
    static DailyTasksController& Daily() { return *DailyTasksController::Instance(); }
    Engine::RoutineHandle StartStep() { return routines_->StartRoutine(Daily().TryShowPopupRoutine()); }
    template <class T>
    T* Wait() {
        for (int i = 0; i < 120 && Current<T>() == nullptr; ++i) Frames(1);
        return Current<T>();
    }

    struct Host : Engine::Component {};
    std::shared_ptr<Engine::GameObject> host_;
    Host* routines_ = nullptr;
};

// The step's window waits in the queue behind the rate-us window; when its
// turn comes the settings window is loading, and the window manager drops
// the request. The step passes on, logged, once nothing is left open, and
// the window is left unshown: the next start shows it and waits for it.
TEST_F(DailyTasksStepTest, AStepWhoseWindowWasDroppedPassesOnAndTheNextStartShowsIt) {
    ASSERT_TRUE(Daily().IsActive());
    WindowManager::ShowWindowImmediate<RateUsWindow>();
    auto step = StartStep();
    Frames(2);
    WindowManager::ShowWindow<MapSettingsWindow>();
    WindowManager::Instance().CurrentWindow()->ForceHide();
    ASSERT_NE(Wait<MapSettingsWindow>(), nullptr);
    Frames(30);
    EXPECT_TRUE(step.IsRunning()) << "the settings window is up";
    WindowManager::Instance().CurrentWindow()->ForceHide();
    Frames(3);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(LoggedContaining("the daily task window did not open"));
    EXPECT_FALSE(Daily().GetState().IsShown);

    step = StartStep();
    DailyTaskWindow* window = Wait<DailyTaskWindow>();
    ASSERT_NE(window, nullptr);
    Frames(30);
    EXPECT_TRUE(step.IsRunning()) << "the daily task window is up";
    window->Controller()->Hide();
    for (int i = 0; i < 120 && step.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(Daily().GetState().IsShown);
}

}  // namespace
}  // namespace Testing
