/*
 * Turns the stock of one booster into a look for the view, and a tap into a warning, the shop or a
 * call to the subscribed handlers. The start step and the stock event both lead to RefreshState,
 * which rebuilds the look and passes it on. Tap asks the controller again instead of reading the
 * look drawn last. The view may still be null before Configure, so calls to it are guarded.
 */
#include "match/flow/boosters/BoosterButton.h"

#include <string>

#include "events/EventManager.h"
#include "state/boosters/BoostersController.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using State::BoostersController;

void BoosterButton::Configure(State::BoosterName name, IBoosterButtonView& view, const ILevelMoves& level) {
    name_ = name;
    view_ = &view;
    level_ = &level;
}

// With two live buttons for one booster, the first in the instance list is returned.
BoosterButton* BoosterButton::TryFind(State::BoosterName name) {
    for (BoosterButton* button : Instances())
        if (button->name_ == name) return button;
    return nullptr;
}

void BoosterButton::HideAllHints() {
    for (BoosterButton* button : Instances()) button->HideHint();
}

// Tokens count up from 1 and are not handed out again after an Unsubscribe, so an old token cannot
// remove a newer handler.
int BoosterButton::Subscribe(Handler handler) {
    handlers_.emplace_back(++nextToken_, std::move(handler));
    return nextToken_;
}

void BoosterButton::Unsubscribe(int token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void BoosterButton::OnBegin() {
    boostersChange_ =
        EventManager::Subscribe<Tovask::Events::Booster_CountChange>(this, &BoosterButton::OnBoostersChange);
    RefreshState();
}

void BoosterButton::OnRemoved() {
    boostersChange_.Reset();
}

void BoosterButton::OnBoostersChange(const Tovask::Events::Booster_CountChange&) { RefreshState(); }

BoosterButtonLook BoosterButton::LookOf(bool opened, int count, bool unlimited) {
    BoosterButtonLook look;
    // Stock alone is enough for the unlocked picture: a booster not opened with 2 in stock shows
    // it without plate, plus or number. Opened with 0 adds the plate and the plus; opened with 3
    // shows the number 3, unless it is unlimited, which leaves the number empty.
    look.unlockedPicture = opened || count > 0;
    look.plate = opened;
    look.plus = opened && count <= 0;
    if (opened && !unlimited && count > 0) look.number = count;
    look.freePlate = unlimited;
    return look;
}

void BoosterButton::RefreshState() {
    const BoostersController* boosters = BoostersController::Instance();
    // The counter flag does not come from the stock, so it is carried over the rebuild; otherwise
    // a hidden counter would reappear at the next stock change.
    const bool counter = look_.counter;
    look_ = boosters ? LookOf(boosters->IsBoosterOpened(name_), boosters->GetBoosterCount(name_),
                              boosters->IsUnlimitedBooster(name_))
                     : LookOf(false, 0, false);
    look_.counter = counter;
    if (view_) view_->ShowLook(look_);
}

void BoosterButton::SetCounterVisible(bool visible) {
    look_.counter = visible;
    look_.freePlate = !visible;
    if (view_) view_->ShowLook(look_);
}

void BoosterButton::Tap() {
    if (!visible_ || (level_ && level_->InputLock())) return;
    // The hint ends with any accepted tap, even one that leads only to the warning or the shop.
    HideHint();
    const BoostersController* boosters = BoostersController::Instance();
    if (!boosters) return;
    // This test comes before the stock test, so a booster not yet opened gives the warning
    // whatever its count.
    if (!boosters->IsBoosterOpened(name_)) {
        if (view_) view_->ShowLockedWarning();
        return;
    }
    if (boosters->GetBoosterCount(name_) <= 0) {
        if (view_) view_->OpenBuyWindow(name_);
        return;
    }
    // A handler may unsubscribe itself: walk a copy.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) handler(*this);
}

void BoosterButton::ShowHint() {
    // Stopping first lets a repeated call restart the pulse.
    HideHint();
    hinting_ = true;
    if (view_) view_->PlayHintPulse();
}

void BoosterButton::HideHint() {
    if (view_) view_->StopHintPulse();
    hinting_ = false;
}

void BoosterButton::SetVisible(bool visible) {
    visible_ = visible;
    if (view_) view_->SetVisible(visible);
}

}  // namespace Velmoran::Game::Match
