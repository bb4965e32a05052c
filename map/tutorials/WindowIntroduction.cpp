/*
 * Ties a tutorial's state to the life of a window. Begin asks the controller first, then listens
 * for hidden windows and opens its own; the hide it waits for leads to Finish, while GiveUp ends
 * the wait without finishing the tutorial.
 */
#include "map/tutorials/WindowIntroduction.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowController.h"
#include "state/tutorial/TutorialController.h"

namespace Velmoran::Game::Tutorial {

using Quenzal::Events::EventManager;
using State::TutorialController;

bool WindowIntroduction::IsFinished() const { return TutorialController::Instance()->IsTutorialFinished(TutorId()); }

bool WindowIntroduction::TryBeginTutorial() { return Begin(true); }

bool WindowIntroduction::Begin(bool completeAfterShow) {
    if (!TutorialController::Instance()->TryBeginTutorial(TutorId(), 0, completeAfterShow)) return false;
    // Subscribed before the window is opened, so that its hide cannot be missed; a subscription
    // left from an earlier beginning is kept, not doubled.
    if (!windowHide_)
        windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &WindowIntroduction::OnWindowHide);
    OpenWindow();
    return true;
}

void WindowIntroduction::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    if (const auto* window = e.Window.Get()) OnWindowHidden(window->Type);
}

void WindowIntroduction::OnWindowHidden(WindowType type) {
    if (type == FinishWindow()) Finish();
}

void WindowIntroduction::Finish() {
    windowHide_.Reset();
    auto* tutorials = TutorialController::Instance();
    // OnFinished runs even when another tutorial is current and nothing is finished here.
    if (tutorials->CurTutorialName() == TutorId()) tutorials->FinishTutorial(TutorId(), false);
    OnFinished();
}

void WindowIntroduction::GiveUp() {
    // Dropped first, so that a later window of the same type cannot finish a forgotten tutorial.
    windowHide_.Reset();
    Quenzal::Utils::Log::TraceWarning(Quenzal::Utils::LogTag::Map,
                                      "map introduction " + TutorId() + ": its window did not open, the map goes on");
    TutorialController::Instance()->ForgetTutorial(TutorId());
}

void WindowIntroduction::OnRemoved() { windowHide_.Reset(); }

}  // namespace Velmoran::Game::Tutorial
