#pragma once
#include "state/links/IDailyBonusWindow.h"

namespace Velmoran::Game::UI {

// Opens the daily-bonus window for the daily reward's own show routine.
class DailyBonusWindowOpener final : public State::IDailyBonusWindow {
public:
    void Show() override;
    std::shared_ptr<Engine::CustomWait> WaitUntilHidden() override;
};

}  // namespace Velmoran::Game::UI
