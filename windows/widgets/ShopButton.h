#pragma once
#include <functional>

#include "platform/Component.h"

namespace Velmoran::Game::UI {

// The gold shop button of the heads-up display: it opens the shop, or the
// no-connection window when the store is not there. Derived buttons hear
// of an opened shop through ClickCallback.
class ShopButton : public Engine::ClonableComponent<ShopButton> {
public:
    std::function<void()> ClickCallback;

    void OnPress();

protected:
    // Binds the button of its own object.
    void OnBegin() override;
};

}  // namespace Velmoran::Game::UI
