#pragma once
#include <span>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "match/flow/signals/Exclamations.h"
#include "state/defs/level/MatchExclamationInfo.h"

namespace Velmoran::Game::Match {

// Praise in the level: every match step tells it how many items it matched,
// and the tier that count reaches shows its pop-up, once per move unless a
// later step of the same move reaches a higher tier. The move's tier is
// forgotten when the move finishes. Silent while the definitions' switch is
// off.
class MatchPraise {
public:
    MatchPraise(std::span<const State::MatchExclamationInfo> tiers, IExclamationsView& view, bool active);
    MatchPraise(const MatchPraise&) = delete;
    MatchPraise& operator=(const MatchPraise&) = delete;

    void OnItemsMatched(int count);

private:
    void OnFinishMove(const Tovask::Events::Finish_Move&);

    Exclamations exclamations_;
    Quenzal::Events::Subscription finishMove_;
};

}  // namespace Velmoran::Game::Match
