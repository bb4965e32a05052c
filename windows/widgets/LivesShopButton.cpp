/*
 * Turns a press into either the window that sells lives or a localized warning, depending on
 * whether the lives are at their maximum. The click is bound when the widget begins.
 */
#include "windows/widgets/LivesShopButton.h"

#include "platform/GameObject.h"
#include "presentation/windows/WindowManager.h"
#include "state/lives/LivesController.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"
#include "windows/BuyLivesWindow.h"

namespace Velmoran::Game::UI {

void LivesShopButton::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(warningMessage); }

void LivesShopButton::OnBegin() {
    BindClick(Engine::Ref<Engine::Button>(Object().GetComponent<Engine::Button>()), *this, &LivesShopButton::OnPress);
}

void LivesShopButton::OnPress() {
    // Asked at the moment of the press, so lives gained or lost since the binding count.
    if (!Quenzal::State::LivesController::Instance()->IsMaxLives()) {
        Quenzal::Common::UI::WindowManager::ShowWindow<BuyLivesWindow>([](BuyLivesWindow& window) { window.Show(); });
        return;
    }
    // Without a warning widget, a press at full lives does nothing.
    if (auto* warning = warningMessage.Get())
        warning->Show(Quenzal::State::LocaleController::Instance()->Trans("shop/live_warning"), {0, 0}, 1);
}

}  // namespace Velmoran::Game::UI
