#pragma once
#include <memory>
#include <optional>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "windows/GoldPackIconsConfig.h"
#include "windows/purchases/Product.h"
#include "windows/wheel/WheelWindow.h"

namespace Velmoran::Game::UI {

// The paid fortune wheel: the spin press buys the spin's product. The
// purchase's own effect rolls the spin, pays its prize and uses it in one
// saved step (so a closed window or a killed game loses nothing); the
// window then turns the wheel to that sector. While the purchase runs the
// window cannot be closed; a failed one gives the spin button back.
class PremiumWheelWindow : public Engine::ClonableComponent<PremiumWheelWindow, WheelWindow> {
public:
    // Set on the template; the gold icons and the jackpot gift may be absent.
    std::shared_ptr<const GoldPackIconsConfig> goldIconsConfig;
    Engine::Ref<Engine::Label> price;
    Engine::Ref<GiftRewardWindow> rewardWndTemplateJackpot;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    bool IsWaitingForPurchase() const { return waiting_; }

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnUpdate() override;
    int DefinedRewards() const override;
    void ConfigureItems() override;
    void OnSpinPressed() override;
    State::RewardPackItemInfo Prize(int sector) const override;
    const char* PrizeSource() const override;
    GiftRewardWindow* GiftTemplate(const State::RewardPackItemInfo& prize) const override;

private:
    void OnPurchaseStarted(bool started);
    void OnPurchaseFail(const Tovask::Events::Purchase_Fail& e);
    void SetWaiting(bool waiting);

    std::optional<Purchases::Product> product_;
    bool waiting_ = false;
    Quenzal::Events::Subscription purchaseFail_;
};

}  // namespace Velmoran::Game::UI
