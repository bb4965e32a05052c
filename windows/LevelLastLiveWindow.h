#pragma once
#include <optional>

#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/helpers/LocaleText.h"
#include "common/BoosterName.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Giving up on the last life: proposes a start-up booster for the retry
// (one in stock first, in the order lamp, rocket, bomb), sold here when out
// of stock; either button leads to the restart window.
class LevelLastLiveWindow : public GameWindow<LevelLastLiveWindow> {
public:
    static constexpr State::BoosterName boostersPriority[] = {
        State::BoosterName::STARTUP_LAMP, State::BoosterName::STARTUP_ROCKET, State::BoosterName::STARTUP_BOMB};

    // Set on the template.
    Engine::Ref<Engine::Button> closeButton, mainButton;
    Engine::Ref<Quenzal::Common::LocaleText> useDescription;
    Engine::Ref<Engine::Image> icon;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    std::optional<State::BoosterName> Boost() const { return boost_; }
    void OnMain();
    void OnClose();

protected:
    void OnCreate() override;

private:
    void Restart(const std::optional<std::vector<State::BoosterName>>& boosters);

    std::optional<State::BoosterName> boost_;
};

}  // namespace Velmoran::Game::UI
