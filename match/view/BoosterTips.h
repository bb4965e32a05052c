#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "common/BoosterName.h"

namespace Velmoran::Game::Match {

// The panel that explains the armed booster: the localised text of the
// booster's tip record. A booster without a record is logged and leaves the
// panel as it was.
class BoosterTips {
public:
    struct BoosterTipData {
        State::BoosterName BoosterName;
        std::string LocKey;
    };

    // The panel's height and its lower edge above the screen's foot, in UI units.
    static constexpr float Height = 220;
    static constexpr float Bottom = 190;

    explicit BoosterTips(std::vector<BoosterTipData> tips) : tipsData(std::move(tips)) {}
    // The tips of the hat, the wand and the potion.
    static std::vector<BoosterTipData> Shipped();

    // Under the canvas, at the bottom of the screen where the booster buttons stand; hidden.
    void Build(Engine::GameObject& canvas);
    void Show(State::BoosterName booster);
    void Hide();
    bool IsShown() const;
    std::string Text() const;

    std::vector<BoosterTipData> tipsData;

private:
    Engine::Ref<Engine::GameObject> panel_;
    Engine::Ref<Engine::Label> message_;
};

}  // namespace Velmoran::Game::Match
