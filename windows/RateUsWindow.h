#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Asks the player to rate the game: "rate" opens the store page and the
// prompt never comes again, "never" refuses for good; closing it otherwise
// leaves the prompt to come again on its schedule.
class RateUsWindow : public GameWindow<RateUsWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> OKButton, neverButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnOkButtonClick();
    void OnNeverButtonClick();

protected:
    void OnCreate() override;

private:
    void Close();
};

}  // namespace Velmoran::Game::UI
