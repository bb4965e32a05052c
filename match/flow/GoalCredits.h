#pragma once
#include <string_view>

#include "events/records/BoardEvents.h"
#include "match/flow/LevelContext.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Credits what the board clears to the level's goals and shows it: a
// credited item flies to its goal slot and the slot's visible count drops
// when it lands; an item no goal takes fades out. Either way the item leaves
// the board's store once its picture is done. Blockers and activated
// powerups land at once. A slot whose visible count reaches 0 announces
// Level_GoalCompleted (again, when lowered further).
class GoalCredits {
public:
    explicit GoalCredits(LevelContext& level);
    ~GoalCredits();
    GoalCredits(const GoalCredits&) = delete;
    GoalCredits& operator=(const GoalCredits&) = delete;

    // A matched item taken off the board at `from`, its effects `delay` seconds on.
    void PlaceItem(ItemHandle item, State::Common::PositionInfo from, float delay);
    // A broken or spread blocker, or an activated powerup, counting for `goalId`.
    void PlaceBlocker(std::string_view goalId);
    // Ends when every flight under way has landed, then waits the settle time.
    Engine::Routine WaitForAnimComplete();

private:
    Engine::Routine LandAfter(int slot, ItemHandle item, float seconds);
    Engine::Routine DestroyAfter(ItemHandle item, float seconds);
    void LowerVisible(int slot);
    void OnPowerupActivated(const Tovask::Events::Level_PowerupActivated& e);

    LevelContext* level_;
};

}  // namespace Velmoran::Game::Match
