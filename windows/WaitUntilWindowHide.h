#pragma once
#include <memory>
#include <vector>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "presentation/windows/WindowController.h"
#include "presentation/windows/WindowType.h"

namespace Velmoran::Game::UI {

// Waits in a step routine until a window of the given type has hidden; only
// hides after the wait was made count. A window of that type that appeared
// and is then removed without hiding (its scene went) ends the wait too,
// with a warning, so that no routine waits for it for ever.
//   co_await std::make_shared<WaitUntilWindowHide>(WindowType::DailyBonusWindow);
class WaitUntilWindowHide final : public Engine::CustomWait {
public:
    explicit WaitUntilWindowHide(Quenzal::Common::UI::WindowType windowType);
    // A wait made just before its window is asked for: it also ends, with a
    // warning, when no window of the type has appeared and the window manager
    // has nothing open, queued or loading that it could still come behind
    // (the request was dropped, or its load failed). A window of the type
    // already open when the wait is made is not its own: its hide does not
    // end the wait, and until it has hidden the request may still come
    // behind it.
    static std::shared_ptr<WaitUntilWindowHide> ForRequest(Quenzal::Common::UI::WindowType windowType);
    WaitUntilWindowHide(const WaitUntilWindowHide&) = delete;
    WaitUntilWindowHide& operator=(const WaitUntilWindowHide&) = delete;

    bool KeepWaiting() override;
    // Ended because its requested window never came.
    bool CameToNothing() const { return cameToNothing_; }
    void OnWindowAppear(const Quenzal::Events::Window_Appear& e);
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

private:
    bool EarlierStillUp() const;

    Quenzal::Common::UI::WindowType windowType_;
    // Windows of the type open when a requested wait was made.
    std::vector<Engine::Ref<Quenzal::Common::UI::WindowController>> earlier_;
    // The last window of the type that appeared, followed until it hides.
    Engine::Ref<Quenzal::Common::UI::WindowController> appeared_;
    bool followed_ = false;
    bool done_ = false;
    bool requested_ = false;
    bool cameToNothing_ = false;
    Quenzal::Events::Subscription windowAppear_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
