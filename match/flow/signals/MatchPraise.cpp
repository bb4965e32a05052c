/*
 * Passes match counts to the praise tiers while the switch is on, and clears the move's tier on
 * the finish-move event.
 */
#include "match/flow/signals/MatchPraise.h"

#include "events/EventManager.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

MatchPraise::MatchPraise(std::span<const State::MatchExclamationInfo> tiers, IExclamationsView& view, bool active)
    : exclamations_(tiers, view) {
    exclamations_.Init(active);
    // The handler is bound to this object's address, so the object must not move while subscribed.
    finishMove_ = EventManager::Subscribe<Tovask::Events::Finish_Move>(this, &MatchPraise::OnFinishMove);
}

void MatchPraise::OnItemsMatched(int count) {
    if (exclamations_.IsExclamationsActive()) exclamations_.CheckCurrentExclamation(count);
}

void MatchPraise::OnFinishMove(const Tovask::Events::Finish_Move&) { exclamations_.HandleMoveComplete(); }

}  // namespace Velmoran::Game::Match
