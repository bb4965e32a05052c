#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"
#include "windows/widgets/AnimatedProgressBar.h"
#include "windows/purchases/SimplePurchaseItem.h"

namespace Velmoran::Game::UI {

// The piggy bank's pot: the gold collected, a bar filling towards the full
// pot (none once it is full), and from its minimum the buy button. The pot's gold comes with the bank's own
// purchase (the piggy bank controller); the window only hides once it is
// bought.
class PiggyBankWindow : public GameWindow<PiggyBankWindow> {
public:
    static constexpr const char* COLLECT_MSG_KEY = "common/piggy_bank_window/collect_message";
    static constexpr const char* FULL_MSG_KEY = "common/piggy_bank_window/full_message";

    // Set on the template.
    Engine::Ref<Purchases::SimplePurchaseItem> purchaseItem;
    Engine::Ref<Engine::GameObject> infoPanel, progressMask;
    // Its slider sits on the picture it fills, with the handle at the fill's end.
    Engine::Ref<Map::UI::AnimatedProgressBar> progressBar;
    Engine::Ref<Engine::Label> message, goldValue, timeToBuy;
    Engine::Ref<Engine::Button> buyBtn, infoBtn, continueBtn;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    void Hide();
    void ToggleInfoPanel();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
