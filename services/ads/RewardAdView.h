#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "presentation/ui/WarningMessage.h"
#include "services/ads/AdManager.h"

namespace Tovask::Tools::Ad {

// The look of a watch-a-video button: its label, the button, and the
// optional video icon, loading indicator and floating tip.
class RewardAdView : public Engine::ClonableComponent<RewardAdView> {
public:
    Engine::Ref<Engine::Label> buttonText;
    Engine::Ref<Engine::Button> mainButton;
    Engine::Ref<Engine::GameObject> videoImage;
    Engine::Ref<Engine::GameObject> loadingIndicator;
    Engine::Ref<Tovask::Helpers::WarningMessage> tipMessage;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    Engine::Button* MainButton() const { return mainButton.Get(); }
    // Pressable: the video icon, or without one the text of "shop/watch".
    void ActivateButton();
    // Not pressable, the time left in its place.
    void ActivateTimer(const std::string& time);
    // Not pressable while no video is there: the loading indicator alone.
    void SetLoadingAnimation();
    void SetButtonInteractable(bool interactable);
    void SetLoadingIndicator(bool on);
    // Why a video gave nothing: "shop/watch_tip" when it was closed early,
    // "shop/no_inet_connection" when it failed; nothing for a finished one.
    void ShowTipMessage(AdManager::Result result);

private:
    void SetText(const std::string& text);
    void SetVideoImage(bool on);
};

}  // namespace Tovask::Tools::Ad
