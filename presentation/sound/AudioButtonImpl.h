#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "state/settings/SettingsController.h"

namespace Tovask::Tools {

// A two-state switch of the settings on the button of its object: a click
// flips the switch and shows its new state. It shows the switch as it was
// when it began and after each of its own clicks, not a change made
// elsewhere. Without a game state the switch reads off and does not change.
class AudioButtonImpl : public Engine::Component {
public:
    using Settings = Quenzal::State::SettingsController;
    using Getter = bool (Settings::*)() const;
    using Setter = void (Settings::*)(bool);

    AudioButtonImpl(Getter get, Setter set) : get_(get), set_(set) {}

    std::string disabledImage;  // sprite shown while the switch is off
    std::string enabledImage;   // and while it is on

    void OnClick();
    // Flips the switch; switching on plays the click (switching off is silent).
    void OnButtonClick();
    // The button's image shows the sprite of that state.
    void ChangeImage(bool active);

    bool AudioEnabled() const;
    void SetAudioEnabled(bool enabled);

protected:
    void OnBegin() override;

private:
    Getter get_;
    Setter set_;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Tovask::Tools
