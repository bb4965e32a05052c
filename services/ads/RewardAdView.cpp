/*
 * Switches a watch button between its pressable, timer and loading looks. Each look sets the
 * button, indicator, icon and text together, so any look can follow any other without leftovers. A
 * part whose reference is empty is skipped, which lets a template leave parts out.
 */
#include "services/ads/RewardAdView.h"

#include "state/locale/LocaleController.h"

namespace Tovask::Tools::Ad {

namespace {

std::string Trans(const std::string& key) {
    const auto* locale = Quenzal::State::LocaleController::Instance();
    // Without a locale controller the key itself is shown.
    return locale ? locale->Trans(key) : key;
}

}  // namespace

void RewardAdView::RemapAfterClone(const Engine::CloneMap& map) {
    // References copied from the template are mapped through the clone map here; a new Ref field
    // needs its own line.
    map.Remap(buttonText);
    map.Remap(mainButton);
    map.Remap(videoImage);
    map.Remap(loadingIndicator);
    map.Remap(tipMessage);
}

void RewardAdView::ActivateButton() {
    SetButtonInteractable(true);
    SetLoadingIndicator(false);
    SetVideoImage(true);
    // The icon replaces the words, so the label is emptied when there is one.
    SetText(videoImage ? "" : Trans("shop/watch"));
}

void RewardAdView::ActivateTimer(const std::string& time) {
    SetButtonInteractable(false);
    SetLoadingIndicator(false);
    SetVideoImage(false);
    SetText(time);
}

void RewardAdView::SetLoadingAnimation() {
    SetButtonInteractable(false);
    SetLoadingIndicator(true);
    SetVideoImage(false);
    SetText("");
}

void RewardAdView::SetButtonInteractable(bool interactable) {
    if (auto* button = mainButton.Get()) button->SetInteractable(interactable);
}

void RewardAdView::SetLoadingIndicator(bool on) {
    if (auto* indicator = loadingIndicator.Get()) indicator->SetActive(on);
}

void RewardAdView::ShowTipMessage(AdManager::Result result) {
    auto* tip = tipMessage.Get();
    if (!tip || result == AdManager::Result::Finished) return;
    tip->Show(Trans(result == AdManager::Result::Skiped ? "shop/watch_tip" : "shop/no_inet_connection"), {0, 0}, 0.5f);
}

void RewardAdView::SetText(const std::string& text) {
    if (auto* label = buttonText.Get()) label->SetText(text);
}

void RewardAdView::SetVideoImage(bool on) {
    if (auto* image = videoImage.Get()) image->SetActive(on);
}

}  // namespace Tovask::Tools::Ad
