#pragma once
#include <vector>

#include "common/WindowState.h"
#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/windows/WindowType.h"

namespace Velmoran::Game::Tutorial {

class InLevelTutorial;

// Skips the tutorial's step once a window of the listed types (or of any
// type) reaches the given state. It listens while enabled and fires at most
// once per enabling.
class TutorSkipStepOnWindowStateChanges final : public Engine::Component {
public:
    using WindowState = Quenzal::Common::UI::WindowState;
    using WindowType = Quenzal::Common::UI::WindowType;

    // Before it is enabled.
    void Configure(InLevelTutorial& targetTutorial, WindowState windowState, std::vector<WindowType> windowTypes,
                   bool anyWindowType = false);

protected:
    void OnActivated() override { Listen(true); }
    void OnDeactivated() override { Listen(false); }

private:
    void Listen(bool on);
    void OnAppear(const Quenzal::Events::Window_Appear& e) { OnState(e.Window, WindowState::Appear); }
    void OnShow(const Quenzal::Events::Window_Show& e) { OnState(e.Window, WindowState::Shown); }
    void OnDisapper(const Quenzal::Events::Window_Disapper& e) { OnState(e.Window, WindowState::Disapper); }
    void OnHide(const Quenzal::Events::Window_Hide& e) { OnState(e.Window, WindowState::Hidden); }
    void OnState(const Engine::Ref<Quenzal::Common::UI::WindowController>& window, WindowState state);

    Engine::Ref<InLevelTutorial> targetTutorial_;
    WindowState windowState_ = WindowState::Hidden;
    std::vector<WindowType> windowTypes_;
    bool anyWindowType_ = false;
    Quenzal::Events::Subscription appear_;
    Quenzal::Events::Subscription show_;
    Quenzal::Events::Subscription disappear_;
    Quenzal::Events::Subscription hide_;
};

}  // namespace Velmoran::Game::Tutorial
