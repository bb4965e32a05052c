#pragma once
#include <string_view>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "match/flow/GoalFlightOrder.h"
#include "match/flow/LevelContext.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Credits what the board clears to the level's goals and shows it: a
// credited item flies to its goal slot and the slot's visible count drops
// when it lands; an item no goal takes fades out. Either way the item leaves
// the board's store once its picture is done. Blockers with a flight fly in
// the same way; other blockers and activated powerups land at once. A slot
// whose visible count reaches 0 announces Level_GoalCompleted (again, when
// lowered further).
//
// Every flight's length varies by a random part drawn here, from the
// level's cosmetic stream, and handed to the view: what the view plays and
// what the level's end waits for are one and the same timeline.
class GoalCredits {
public:
    explicit GoalCredits(LevelContext& level);
    GoalCredits(const GoalCredits&) = delete;
    GoalCredits& operator=(const GoalCredits&) = delete;

    // A matched item taken off the board at `from`, its effects `delay` seconds on.
    void PlaceItem(ItemHandle item, State::Common::PositionInfo from, float delay);
    // A broken or spread blocker, or an activated powerup, counting for
    // `goalId`, that lands at once.
    void PlaceBlocker(std::string_view goalId);
    // A broken cell blocker that flies in once its break has played for
    // `breakSeconds`; `order` names its picture (its slot and timeline are
    // filled in here).
    void PlaceFlyingBlocker(std::string_view goalId, GoalFlightOrder order, float breakSeconds,
                            const BlockerFlightSettings& settings);
    // A broken item blocker whose item, off the board, flies in with it; the
    // item leaves the store when its picture is done. Without a slot it
    // fades out; an item already gone lands its blocker at once.
    void PlaceFlyingItemBlocker(std::string_view goalId, ItemHandle item);
    // Ends when every flight under way has landed, then waits the settle time.
    Engine::Routine WaitForAnimComplete();

    // A flight's length: the profile's base length plus a random part within
    // the profile's jitter, scaled by `multiplier`.
    float FlightDuration(float multiplier);

private:
    Engine::Routine LandAfter(int slot, ItemHandle item, float seconds);
    Engine::Routine DestroyAfter(ItemHandle item, float seconds);
    void LowerVisible(int slot);
    void OnPowerupActivated(const Tovask::Events::Level_PowerupActivated& e);

    LevelContext* level_;
    Quenzal::Events::Subscription powerupActivated_;
};

}  // namespace Velmoran::Game::Match
