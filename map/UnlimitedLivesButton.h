#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "events/records/WindowEvents.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Rewards {

// The map's unlimited-lives button: while the offer that opened by itself
// is kept on the map and the player is still out of lives, it shows the
// time left; a tap opens the offer while the store sells it, else the
// no-connection notice. Bought (its product's success), it hides.
class UnlimitedLivesButton : public Engine::ClonableComponent<UnlimitedLivesButton, MapRewardsButtonsImplementation> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> durationText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    static bool IsVisible();
    static std::string PurchaseId();
    // The offer's window while the store sells it (true), else the no-connection notice.
    static bool TryOpenWindow();

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnButtonInit() override;
    void OnButtonClick() override;
    void OnUpdate() override;

private:
    void Init();
    bool TryActivate();
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    void OnPurchase(const Tovask::Events::Purchase_Success& e);

    Quenzal::Events::Subscription purchase_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::Rewards
