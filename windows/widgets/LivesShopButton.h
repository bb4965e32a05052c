#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "presentation/ui/WarningMessage.h"

namespace Velmoran::Game::UI {

// The lives panel's button: it sells lives while they are not full, and
// otherwise says they are.
class LivesShopButton : public Engine::ClonableComponent<LivesShopButton> {
public:
    // Set on the template.
    Engine::Ref<Tovask::Helpers::WarningMessage> warningMessage;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnPress();

protected:
    void OnBegin() override;
};

}  // namespace Velmoran::Game::UI
