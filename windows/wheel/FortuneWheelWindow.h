#pragma once
#include "platform/Component.h"
#include "windows/wheel/WheelWindow.h"

namespace Velmoran::Game::UI {

// The free fortune wheel: the spin press rolls the free spin, pays its
// prize and uses it in one saved step, then the wheel turns to it while the
// timer still counts the free spin's time. Once the window has hidden itself
// it opens the paid wheel when a paid spin is on offer and its product can
// be bought.
class FortuneWheelWindow : public Engine::ClonableComponent<FortuneWheelWindow, WheelWindow> {
public:
    // All content comes from the fortune-wheel controller.
    void Show() { ShowWheel(); }

protected:
    int DefinedRewards() const override;
    void ConfigureItems() override;
    void OnSpinPressed() override;
    State::RewardPackItemInfo Prize(int sector) const override;
    const char* PrizeSource() const override;
    void AfterHide() override;
};

}  // namespace Velmoran::Game::UI
