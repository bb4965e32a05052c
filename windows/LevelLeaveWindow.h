#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "presentation/helpers/LocaleText.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Asks before the level is left. Its message says whether leaving costs a
// life: it does once a move or an in-level booster was used, unless lives
// are unlimited. Confirming ends the attempt as quit and goes to the map.
class LevelLeaveWindow : public GameWindow<LevelLeaveWindow> {
public:
    static constexpr const char* MESSAGE_KEY = "level/leave_window/message";
    static constexpr const char* MESSAGE_NO_LOSE_KEY = "level/leave_window/message_no_lose";

    // Set on the template.
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Quenzal::Common::LocaleText> message;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    void OnOk();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
