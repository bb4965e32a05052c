/*
 * Binds its object's button at begin and forwards a press to the purchases controller.
 */
#include "windows/widgets/ShopButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "state/purchases/PurchasesController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void ShopButton::OnBegin() {
    BindClick(Engine::Ref<Engine::Button>(Object().GetComponent<Engine::Button>()), *this, &ShopButton::OnPress);
}

// Without the store, TryOpenShop shows the no-connection window itself.
void ShopButton::OnPress() {
    auto* purchases = State::PurchasesController::Instance();
    // A missing controller or a refused opening ends here, so ClickCallback hears of successful
    // openings alone.
    if (purchases == nullptr || !purchases->TryOpenShop({})) return;
    if (ClickCallback) ClickCallback();
}

}  // namespace Velmoran::Game::UI
