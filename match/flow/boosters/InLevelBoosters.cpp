/*
 * Keeps at most one booster armed, in current_, and moves the tip, the overlay, the buttons and
 * the events along with it. Clicks come in through handlers that Init subscribes and the
 * destructor takes back. Arming starts by disarming whatever was armed. Using a booster takes two
 * calls: PlayUseAnimation at the cell, then DeactivateCurrentBooster, and the animationPrepared_
 * flag tells the second whether the animation is still waiting or has been played.
 */
#include "match/flow/boosters/InLevelBoosters.h"

#include <string>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/LevelEvents.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::BoosterName;

namespace {

bool IsInLevelBooster(BoosterName booster) {
    return booster == BoosterName::WITCH_HAT || booster == BoosterName::MAGIC_WAND ||
           booster == BoosterName::WITCH_POTION;
}

}  // namespace

// The handlers hold this object's address, so they must go before it does. A button that is
// already gone gives null and is skipped.
InLevelBoosters::~InLevelBoosters() {
    for (const Subscription& entry : buttons_)
        if (BoosterButton* button = entry.button.Get()) button->Unsubscribe(entry.token);
}

// Call this once for each button: the list is added to, not replaced, and a button subscribed
// twice would arm and then disarm on a single click.
void InLevelBoosters::Init(std::vector<BoosterButton*> buttons) {
    for (BoosterButton* button : buttons) {
        if (!button) continue;
        const int token = button->Subscribe([this](BoosterButton& clicked) { BoosterButtonClick(clicked); });
        buttons_.push_back({Engine::Ref<BoosterButton>(button), token});
    }
}

void InLevelBoosters::BoosterButtonClick(BoosterButton& button) {
    if (current_ == button.Name()) {
        DeactivateCurrentBooster();
    } else {
        ActivateBooster(button.Name());
    }
}

// Only the hat, the wand and the potion have a region to apply; any other
// booster is refused before anything is armed.
void InLevelBoosters::ActivateBooster(BoosterName booster) {
    if (!IsInLevelBooster(booster)) {
        Log::TraceError(LogTag::Match, "ActivateBooster invalid BoosterName " + std::to_string(static_cast<int>(booster)));
        return;
    }
    // Switching boosters fires the old one's deactivated event before the new one's activated
    // event. It also hides an animation still waiting, before another is prepared.
    DeactivateCurrentBooster();
    current_ = booster;
    view_->ShowTip(booster);
    view_->ShowOverlay();
    EventManager::Fire(Tovask::Events::Level_InLevelBoosterActivated{booster});
    SetAllButtonsVisible(false);
    animationPrepared_ = view_->PrepareUseAnimation(booster);
}

void InLevelBoosters::DeactivateCurrentBooster() {
    if (current_) {
        const State::BoosterName booster = *current_;
        // Cleared before the event fires, so a listener that asks finds nothing armed, and one
        // that disarms again fires no second event. The copy above keeps the name for the event.
        current_.reset();
        view_->HideTip();
        view_->HideOverlay();
        EventManager::Fire(Tovask::Events::Level_InLevelBoosterDeactivated{booster});
        SetAllButtonsVisible(true);
    }
    // Still set only when the booster was dropped without being used.
    if (animationPrepared_) {
        view_->FinishUseAnimation();
        animationPrepared_ = false;
    }
}

void InLevelBoosters::SetAllButtonsVisible(bool visible) {
    for (const Subscription& entry : buttons_)
        if (BoosterButton* button = entry.button.Get()) button->SetVisible(visible);
}

float InLevelBoosters::PlayUseAnimation(State::Common::PositionInfo cell) {
    if (!animationPrepared_) return 0.0f;
    // Once played, the animation ends by itself; clearing the flag keeps the disarming that
    // follows from hiding it halfway.
    animationPrepared_ = false;
    return view_->PlayUseAnimation(cell);
}

}  // namespace Velmoran::Game::Match
