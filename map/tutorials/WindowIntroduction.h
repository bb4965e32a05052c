#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/Component.h"
#include "presentation/windows/WindowType.h"

namespace Velmoran::Game::Tutorial {

// A map introduction that lasts as long as a window: begun through the
// state machine, it opens its window and finishes its own tutorial when the
// window of its finishing type hides. Only its own: another tutorial running
// by then is left alone.
class WindowIntroduction : public Engine::Component {
public:
    using WindowType = Quenzal::Common::UI::WindowType;

    virtual const std::string& TutorId() const = 0;
    bool IsFinished() const;
    // True when the tutorial began; the window is then opening.
    virtual bool TryBeginTutorial();
    // For a window that never opened (its request was dropped or its load
    // failed): the tutorial, not finished, is forgotten so that it begins
    // again later, and the introduction stops waiting for its window.
    void GiveUp();

protected:
    bool Begin(bool completeAfterShow);
    virtual void OpenWindow() = 0;
    virtual WindowType FinishWindow() const = 0;
    virtual void OnFinished() {}
    // Told every hidden window while the introduction waits.
    virtual void OnWindowHidden(WindowType type);
    void Finish();
    void OnRemoved() override;

private:
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::Tutorial
