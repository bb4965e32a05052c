#pragma once
#include "windows/InapCancelWindow.h"
#include "windows/InapPurchasingWindow.h"
#include "windows/LocalStoreConfirmWindow.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/WindowTemplate.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/purchases/PurchaseItem.h"

// What the shop's windows show beyond their panel, title and buttons.
namespace Velmoran::Game::UI {

// The tall list of the packs and gold amounts, the show-all and offerwall items; no buttons.
void SetUpInapPurchasing(WindowTemplateParts& parts, InapPurchasingWindow& window);
// Button "ok".
void SetUpInapCancel(WindowTemplateParts& parts, InapCancelWindow& window);
// Button "ok": continue.
void SetUpNoInternetConnection(WindowTemplateParts& parts, NoInternetConnectionWindow& window);
// The hidden coin a purchase item flies from `parent` to the gold counter.
FlyingIcon& FlyingCoin(Engine::GameObject& parent);
// A shop row's purchase item on `item`: the gold at the left, the other
// rewards beside it and the buy button with the price at the right.
Purchases::PurchaseItem& AddPurchaseItem(Engine::GameObject& item);
// Buttons "buy" and "cancel"; the question under the title.
void SetUpLocalStoreConfirm(WindowTemplateParts& parts, LocalStoreConfirmWindow& window);

}  // namespace Velmoran::Game::UI
