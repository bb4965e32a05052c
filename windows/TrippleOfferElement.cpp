/*
 * Shows one offer element and switches the card to bought when its purchase is reported. Init
 * copies the element, binds either the free or the paid buy part, fills the texts and sets the
 * state without animation. Both buy parts report to OnBuyElement, which plays the check mark.
 */
#include "windows/TrippleOfferElement.h"

#include <stdexcept>
#include <string>

#include "core/utils/CompositeFormat.h"
#include "state/rewards/RewardController.h"
#include "state/trippleoffer/TrippleOfferController.h"

namespace Velmoran::Game::UI {

using RewardType = Velmoran::Game::Rewards::RewardType;

void TrippleOfferElement::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(oldPriceText, newPriceText, unlimitedLivesDuration, simplePurchaseItem, freeTrippleOfferElement,
              mainButton, checkMark);
}

void TrippleOfferElement::Init(const State::OfferElement& element) {
    curOfferElementInfo_ = element;
    Bind();
    if (auto* text = oldPriceText.Get()) text->SetText(element.OldPrice);
    FillRewardTexts();
    const auto* offer = State::TrippleOfferController::Instance();
    // Without an offer controller the card counts as not bought and keeps its button.
    ChangeBuyButtonState(!(offer && offer->ElementIsBought(element.Id)), true);
}

void TrippleOfferElement::OnRemoved() {
    // The callbacks hold a plain this, so they are cleared before the card goes; otherwise a late
    // purchase would call into a removed card.
    if (auto* free = freeTrippleOfferElement.Get()) free->OnBuy = nullptr;
    if (auto* paid = simplePurchaseItem.Get()) paid->OnPurchaseDone = nullptr;
}

void TrippleOfferElement::Bind() {
    const auto onBuy = [this] { OnBuyElement(); };
    if (curOfferElementInfo_.IsFree) {
        if (auto* free = freeTrippleOfferElement.Get()) {
            free->Init();
            free->OnBuy = onBuy;
        }
    } else if (auto* paid = simplePurchaseItem.Get()) {
        paid->Init(curOfferElementInfo_.PurchaseId);
        paid->OnPurchaseDone = onBuy;
    }
}

void TrippleOfferElement::FillRewardTexts() {
    // Each kind has one label, so a second reward of the same kind replaces the first one's text,
    // and a missing kind leaves its label untouched.
    for (const State::SingleRewardItemInfo& reward : curOfferElementInfo_.Rewards.Rewards) {
        if (reward.RewardType == RewardType::CURRENCY) {
            if (auto* text = newPriceText.Get()) text->SetText(std::to_string(reward.Count));
        } else if (reward.RewardType == RewardType::UNLIMITED_LIVES ||
                   reward.RewardType == RewardType::UNLIMITED_LIVES_MINUTES) {
            if (auto* text = unlimitedLivesDuration.Get())
                text->SetText(Quenzal::Utils::Format(
                    State::RewardController::GetRewardCountFormatString(reward.RewardType), reward.Count));
        } else {
            throw std::invalid_argument("only currency and UNLIMITED_LIVES rewards supported in tripple offer");
        }
    }
}

void TrippleOfferElement::OnBuyElement() {
    if (curOfferElementInfo_.IsFree)
        if (auto* offer = State::TrippleOfferController::Instance()) offer->BuyElement(curOfferElementInfo_);
    ChangeBuyButtonState(false, false);
}

void TrippleOfferElement::ChangeBuyButtonState(bool isActive, bool isInstant) {
    if (auto* button = mainButton.Get()) button->SetActive(isActive);
    auto* mark = checkMark.Get();
    if (mark == nullptr) return;
    // The instant path sets the mark both ways, so a card initialised again can return to
    // unbought. The animated path acts only on a purchase and switches the mark's object on before
    // playing it.
    if (isInstant)
        mark->Init(!isActive);
    else if (!isActive) {
        mark->Object().SetActive(true);
        mark->Complete(true);
    }
}

}  // namespace Velmoran::Game::UI
