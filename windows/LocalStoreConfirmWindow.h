#pragma once
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The local store's question before it sells: the product and its price,
// with buy and cancel. The answer is given once: buy, or cancel however the
// window closes.
class LocalStoreConfirmWindow : public GameWindow<LocalStoreConfirmWindow> {
public:
    static constexpr const char* MESSAGE_KEY = "windows/local_store_confirm/message";

    // Set on the template.
    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::Button> buyButton, cancelButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(const std::string& title, const std::string& price, std::function<void(bool)> answer);

protected:
    void OnCreate() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    void OnBuy();
    void OnCancel();
    void Answer(bool confirmed);

    std::function<void(bool)> answer_;
};

}  // namespace Velmoran::Game::UI
