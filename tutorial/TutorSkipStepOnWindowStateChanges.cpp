/*
 * Waits for a window to reach one state and then skips the tutorial's step. Listen subscribes to
 * four window events, and their handlers each pass the window with a fixed state to OnState, where
 * all the filtering happens. A match ends the listening until Listen(true) runs again.
 */
#include "tutorial/TutorSkipStepOnWindowStateChanges.h"

#include <algorithm>
#include <utility>

#include "events/EventManager.h"
#include "presentation/windows/WindowController.h"
#include "tutorial/InLevelTutorial.h"

namespace Velmoran::Game::Tutorial {

using Quenzal::Events::EventManager;
namespace Events = Quenzal::Events;

void TutorSkipStepOnWindowStateChanges::Configure(InLevelTutorial& targetTutorial, WindowState windowState,
                                                  std::vector<WindowType> windowTypes, bool anyWindowType) {
    targetTutorial_ = &targetTutorial;
    windowState_ = windowState;
    windowTypes_ = std::move(windowTypes);
    anyWindowType_ = anyWindowType;
}

void TutorSkipStepOnWindowStateChanges::Listen(bool on) {
    if (!on) {
        appear_.Reset();
        show_.Reset();
        disappear_.Reset();
        hide_.Reset();
        return;
    }
    // All four are subscribed whatever `windowState_` is; OnState discards the events for the
    // other three states.
    appear_ = EventManager::Subscribe<Events::Window_Appear>(this, &TutorSkipStepOnWindowStateChanges::OnAppear);
    show_ = EventManager::Subscribe<Events::Window_Show>(this, &TutorSkipStepOnWindowStateChanges::OnShow);
    disappear_ = EventManager::Subscribe<Events::Window_Disapper>(this, &TutorSkipStepOnWindowStateChanges::OnDisapper);
    hide_ = EventManager::Subscribe<Events::Window_Hide>(this, &TutorSkipStepOnWindowStateChanges::OnHide);
}

void TutorSkipStepOnWindowStateChanges::OnState(const Engine::Ref<Quenzal::Common::UI::WindowController>& window,
                                                WindowState state) {
    const Quenzal::Common::UI::WindowController* controller = window.Get();
    if (state != windowState_ || !controller) return;
    // With `anyWindowType_` false, an empty list matches no window at all.
    if (!anyWindowType_ && std::find(windowTypes_.begin(), windowTypes_.end(), controller->Type) == windowTypes_.end())
        return;
    // Comes before Skip, so that a window event raised while skipping cannot skip a second step.
    Listen(false);
    if (InLevelTutorial* tutorial = targetTutorial_.Get()) tutorial->Skip();
}

}  // namespace Velmoran::Game::Tutorial
