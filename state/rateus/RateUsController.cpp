/*
 * Decides when the prompt to rate the game comes up and records the player's answer. TryShowPopup
 * first asks CanShowPopup about the answers and the timer, then looks for placements whose
 * condition is done. Either answer sets a flag that closes CanShowPopup from then on. Where a
 * change also has an event, the state is saved before the event fires.
 */
#include "state/rateus/RateUsController.h"

#include <optional>
#include <string>

#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "platform/Application.h"
#include "platform/ILinkOpener.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/links/Outlet.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {

using Quenzal::State::Common::OffTimer;

// Loading starts from a fresh state because State::Load does not clear the placements it already
// has.
void RateUsController::Load(pugi::xml_node node) { state_ = RateUs::State{}.Load(node); }

void RateUsController::PostLoad() { state_.NextPopupTimer.PostInit(MinTimeBetweenPopups()); }

void RateUsController::Save(pugi::xml_node elem) { state_.Save(elem); }

RateUsController::TimeDelta RateUsController::MinTimeBetweenPopups() {
    return DefsController::Instance()->Defs().RateUs.MinTimeBetweenPopups;
}

bool RateUsController::CanShowPopup() {
    return !state_.AlreadyRated && !state_.NeverShowPopup && state_.NextPopupTimer.Check() >= 1;
}

bool RateUsController::TryShowPopup() {
    if (!CanShowPopup()) return false;
    const auto* progress = ProgressController::Instance();
    std::optional<std::string> due;
    for (const RateUsPlacementInfo& placement : DefsController::Instance()->Defs().RateUs.Placements) {
        const auto shown = state_.ShowedPlacements.find(placement.Id);
        // A placement saved with the value false counts as not shown.
        if ((shown != state_.ShowedPlacements.end() && shown->second) || !progress->IsDone(placement.Condition))
            continue;
        // The loop goes on after a match: with three placements due at once all three are marked,
        // and one prompt stands for them.
        state_.ShowedPlacements[placement.Id] = true;
        due = placement.Id;
    }
    if (!due) return false;
    state_.NextPopupTimer = OffTimer(OffTimer::CurrentTime(), MinTimeBetweenPopups());
    Owner().Save();
    Quenzal::Events::EventManager::Fire(Tovask::Events::RateUs_ShowPopup{*due});
    return true;
}

void RateUsController::NeverShowPopupAgain() {
    state_.NeverShowPopup = true;
    Owner().Save();
}

void RateUsController::GoToMarket() {
    state_.AlreadyRated = true;
    // Saved before the store page opens, so the answer is kept even if the player does not return
    // to the game.
    Owner().Save();
    Quenzal::Events::EventManager::Fire(Tovask::Events::RateUs_GoToMarket{});
    if (auto* links = Outlet<Engine::ILinkOpener>::Get()) links->Open(MARKET_URL + Engine::Application::BundleId());
}

}  // namespace Velmoran::State
