#pragma once
#include <optional>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"
#include "windows/purchases/Product.h"

namespace Velmoran::Game::UI {

// Sells unlimited lives for the offer's hours. It hides as soon as the
// store purchase starts (the purchases grant the lives when it completes);
// its hiding, however it comes, tells the offer it was closed.
class UnlimitedLivesOfferWindow : public GameWindow<UnlimitedLivesOfferWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> priceText, descriptionText, titleText, durationText;
    Engine::Ref<Engine::Button> buyButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void TryBuyProduct();
    void FillTexts();
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

    std::optional<Purchases::Product> product_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
