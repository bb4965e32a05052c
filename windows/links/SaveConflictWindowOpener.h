#pragma once
#include "state/links/ISaveConflictWindow.h"

namespace Velmoran::Game::UI {

// Opens the save-conflict window for the cloud-save download.
class SaveConflictWindowOpener final : public State::ISaveConflictWindow {
public:
    void Show(const State::StateMainValues& local, const State::StateMainValues& remote,
              const std::string& time) override;
};

}  // namespace Velmoran::Game::UI
