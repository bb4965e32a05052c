#pragma once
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
    ~WaitUntilWindowHide() override;
    WaitUntilWindowHide(const WaitUntilWindowHide&) = delete;
    WaitUntilWindowHide& operator=(const WaitUntilWindowHide&) = delete;

    bool KeepWaiting() override;
    void OnWindowAppear(const Quenzal::Events::Window_Appear& e);
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

private:
    Quenzal::Common::UI::WindowType windowType_;
    // The last window of the type that appeared, followed until it hides.
    Engine::Ref<Quenzal::Common::UI::WindowController> appeared_;
    bool followed_ = false;
    bool done_ = false;
};

}  // namespace Velmoran::Game::UI
