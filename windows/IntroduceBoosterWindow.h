#pragma once
#include <memory>
#include <string>

#include "common/BoosterName.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "windows/BoosterIconsConfig.h"
#include "windows/GameWindow.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::UI {

// Presents a start-up booster just opened, with the count it starts with;
// its OK button closes it and flies the booster's icon to the map's play
// button.
class IntroduceBoosterWindow : public GameWindow<IntroduceBoosterWindow> {
public:
    static constexpr const char* BOOSTER_TITLE_NODE = "level/boosters/{0}/title";
    static constexpr const char* BOOSTER_DESCR_NODE = "level/boosters/{0}/description";
    // The map's play button, the flight's end.
    static constexpr const char* PLAY_BUTTON_NAME = "StartLevelButton";

    // Set on the template.
    Engine::Ref<Engine::Label> _title, _descr, _count;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Button> _okButton;
    std::shared_ptr<const BoosterIconsConfig> _iconsConfig;
    Engine::Ref<FlyingIcon> _flyingIconPrebab;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(State::BoosterName boost, int count);
    State::BoosterName Booster() const { return _booster; }
    // Closes the window and, the first time, starts the flight.
    void OnOk();

protected:
    void OnCreate() override;

private:
    void Fly();

    State::BoosterName _booster = State::BoosterName::STARTUP_BOMB;
    bool okPressed_ = false;
};

}  // namespace Velmoran::Game::UI
