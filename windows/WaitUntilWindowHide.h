#pragma once
#include "events/records/WindowEvents.h"
#include "platform/Routine.h"
#include "presentation/windows/WindowType.h"

namespace Velmoran::Game::UI {

// Waits in a step routine until a window of the given type has hidden; only
// hides after the wait was made count.
//   co_await std::make_shared<WaitUntilWindowHide>(WindowType::DailyBonusWindow);
class WaitUntilWindowHide final : public Engine::CustomWait {
public:
    explicit WaitUntilWindowHide(Quenzal::Common::UI::WindowType windowType);
    ~WaitUntilWindowHide() override;
    WaitUntilWindowHide(const WaitUntilWindowHide&) = delete;
    WaitUntilWindowHide& operator=(const WaitUntilWindowHide&) = delete;

    bool KeepWaiting() override { return !hidden_; }
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

private:
    Quenzal::Common::UI::WindowType windowType_;
    bool hidden_ = false;
};

}  // namespace Velmoran::Game::UI
