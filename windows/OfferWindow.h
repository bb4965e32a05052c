#pragma once
#include <functional>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "events/records/WindowEvents.h"
#include "platform/Ref.h"
#include "state/defs/economy/OfferInfo.h"
#include "windows/GameWindow.h"
#include "windows/OfferTypeController.h"

namespace Velmoran::Game::UI {

// The sale window: one view per sale offer on the template, of which it
// shows the current offer's. It closes itself once the offer was bought;
// the opener's close action runs once, whichever way it hides.
class OfferWindow : public GameWindow<OfferWindow> {
public:
    struct OfferSettings {
        Engine::Ref<OfferTypeController> TypeController;
        std::string Key;  // the offer id it shows; unique
    };
    // Set on the template.
    std::vector<OfferSettings> offers;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // An id without a view throws ("id <id> not found in offerTypeDict")
    // once the window has started to show.
    void Show(const State::OfferInfo& offerInfo, std::function<void()> onClose);
    void Hide();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnOfferChange(const Tovask::Events::OfferChange&);
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    void RunOnClose();

    std::function<void()> onClose_;
    Quenzal::Events::Subscription offerChange_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
