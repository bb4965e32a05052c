#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "common/BoosterName.h"
#include "common/PriceInfo.h"
#include "state/defs/economy/BoosterSetInfo.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Sells a booster for gold: its pack from the definitions when there is
// one, else a single booster at its unit price. After a purchase the window
// stays open (its opener's callback has run); without enough gold the shop
// is asked for and the window closes.
class LevelBuyBoostersWindow : public GameWindow<LevelBuyBoostersWindow> {
public:
    static constexpr const char* BOOSTER_TITLE_KEY = "level/boosters/{0}/title";
    static constexpr const char* BOOSTER_DESCR_KEY = "level/boosters/{0}/description";

    struct BoosterImage {
        State::BoosterName Key;
        std::string Value;  // sprite
    };

    // Set on the template.
    Engine::Ref<Engine::Label> title, descr, price, counter;
    Engine::Ref<Engine::Button> exitButton, buyButton;
    Engine::Ref<Engine::Image> image;
    std::vector<BoosterImage> imageSettings;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(State::BoosterName boosterName, std::function<void()> callback = {});
    void OnBuy();
    void OnExit();

protected:
    void OnCreate() override;

private:
    void Show(State::BoosterName name, int count, const State::Common::PriceInfo& totalPrice,
              std::function<void()> callback);
    void Hide();

    State::BoosterName selectedBooster_ = State::BoosterName::WITCH_HAT;
    const State::BoosterSetInfo* boosterSet_ = nullptr;
    std::function<void()> callbackFromBoosterButton_;
    std::map<State::BoosterName, std::string> imageSettingsDictionary_;
};

}  // namespace Velmoran::Game::UI
