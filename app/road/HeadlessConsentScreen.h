#pragma once
#include "app/scenes/Consent.h"
#include "platform/Component.h"

namespace Velmoran {

// The entry scene's consent screen while the game runs without its windows:
// it only notes that it is shown, and confirming stores the acceptance.
class HeadlessConsentScreen : public Engine::Component, public IConsentScreen {
public:
    void Show() override { shown_ = true; }
    bool WasConfirmed() const override { return confirmed_; }
    bool IsShown() const { return shown_; }
    void Confirm() {
        Consent::AcceptPolicy();
        confirmed_ = true;
    }

private:
    bool shown_ = false;
    bool confirmed_ = false;
};

}  // namespace Velmoran
