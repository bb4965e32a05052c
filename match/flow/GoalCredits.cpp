/*
 * Credits cleared items, broken blockers and activated powerups to the level's goals and lowers
 * the count the player sees once each has arrived. The credit is made within the call; the visible
 * count follows in LandAfter when a flight ends, or at once when nothing flies. Each credit that
 * finds a slot is paired with one LowerVisible, which WaitForAnimComplete relies on to see the
 * flights landed. Items that fly or fade stay on the board's item list until the routine started
 * for them destroys them.
 */
#include "match/flow/GoalCredits.h"

#include <algorithm>

#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

namespace {
// No flight takes longer than this; a level end waiting on more logs it.
constexpr float FlightsTimeout = 30.0f;
// A matched item ends a little below its slot's icon, and holds a last
// scale there; the item a blocker rode on flies smaller.
constexpr Engine::Vec2 MatchedItemTarget{0, -0.35f};
constexpr float MatchedItemFinalScale = 1.2f;
constexpr float CarrierScale = 0.75f;
}  // namespace

GoalCredits::GoalCredits(LevelContext& level) : level_(&level) {
    powerupActivated_ =
        EventManager::Subscribe<Tovask::Events::Level_PowerupActivated>(this, &GoalCredits::OnPowerupActivated);
}

void GoalCredits::PlaceItem(ItemHandle item, State::Common::PositionInfo from, float delay) {
    const FieldItem* picture = level_->board.Item(item);
    // An item already gone is neither shown nor credited.
    if (picture == nullptr) return;
    BoardView& view = level_->view;
    view.ShowMatchFx(item, from, delay);
    // The item first plays its match effect in place: with a delay of 0.1 and a cascade wait of
    // 0.3 seconds, it leaves after 0.4.
    const float flyDelay = delay + level_->timings().CascadeWaitAfterCredits;
    const int slot = level_->goals.CreditItem(level_->board.Kinds().Name(picture->Id));
    if (slot >= 0) {
        GoalFlightOrder order{.Slot = slot, .Item = item, .From = from, .TargetOffset = MatchedItemTarget,
                              .FadesOut = true};
        order.Timing = {.Delay = flyDelay,
                        .Duration = FlightDuration(1),
                        .FinalHold = level_->timings().GoalFlightFinalHold,
                        .FinalScale = MatchedItemFinalScale};
        level_->Start(LandAfter(slot, item, view.FlyToGoal(order)));
    } else {
        // HideItem answers only the length of its effect, so the delay is added here; FlyToGoal
        // above answers the seconds from now, with the order's delay already in them.
        level_->Start(DestroyAfter(item, flyDelay + view.HideItem(item, from)));
    }
}

void GoalCredits::PlaceBlocker(std::string_view goalId) {
    const int slot = level_->goals.CreditBlocker(goalId);
    if (slot >= 0) LowerVisible(slot);
}

void GoalCredits::PlaceFlyingBlocker(std::string_view goalId, GoalFlightOrder order, float breakSeconds,
                                     const BlockerFlightSettings& settings) {
    const int slot = level_->goals.CreditBlocker(goalId);
    // No goal takes this blocker, so there is no flight and no count to lower.
    if (slot < 0) return;
    order.Slot = slot;
    // The empty handle tells LandAfter that there is no item to destroy on landing.
    order.Item = {};
    order.TargetOffset = settings.TargetOffset;
    // A drawn delay spreads the flights of blockers that break together. With a break of 0.5
    // seconds and a range of 0.1 to 0.3, the flight starts 0.6 to 0.8 seconds from now.
    const float startDelay = level_->cosmeticRandom.Range(settings.MinDelay, settings.MaxDelay);
    order.Timing = {.Delay = breakSeconds + startDelay,
                    .Duration = FlightDuration(settings.DurationMultiplier),
                    .ScaleMultiplier = settings.ScaleMultiplier,
                    .ScaleStartTimeOffset = settings.ScaleStartTimeOffset,
                    .FinalHold = std::max(0.0f, settings.FinalHold),
                    .FinalScale = settings.FinalScale};
    level_->Start(LandAfter(slot, {}, level_->view.FlyToGoal(order)));
}

void GoalCredits::PlaceFlyingItemBlocker(std::string_view goalId, ItemHandle item) {
    // Credited before the item is looked at, because the blocker counts even when the item that
    // carried it is gone.
    const int slot = level_->goals.CreditBlocker(goalId);
    BoardView& view = level_->view;
    if (level_->board.Item(item) == nullptr) {
        // Nothing is left to fly: the blocker lands at once, so the shown
        // count keeps up with the goal's and the level's end need not wait.
        if (slot >= 0) LowerVisible(slot);
        return;
    }
    // The carrying item is still on the board although no goal takes its blocker, so it fades out
    // and is destroyed here.
    if (slot < 0) {
        level_->Start(DestroyAfter(item, level_->timings().CascadeWaitAfterCredits + view.HideItem(item, {})));
        return;
    }
    GoalFlightOrder order{.Slot = slot, .Item = item};
    order.Timing = {.Duration = FlightDuration(1), .ScaleMultiplier = CarrierScale};
    level_->Start(LandAfter(slot, item, view.FlyToGoal(order)));
}

float GoalCredits::FlightDuration(float multiplier) {
    const Timings& timings = level_->timings();
    const float jitter = level_->cosmeticRandom.Range(-timings.GoalFlightJitter, timings.GoalFlightJitter);
    // The multiplier stretches the jitter too: a flight of 1.0 second with a jitter of 0.1 and a
    // multiplier of 2 lasts between 1.8 and 2.2 seconds.
    return (timings.GoalFlight + jitter) * multiplier;
}

Engine::Routine GoalCredits::WaitForAnimComplete() {
    co_await WaitUntilOrTimeout([this] { return level_->goals.FlightsLanded(); }, FlightsTimeout,
                                "Waiting for the goal flights");
    // The settling time follows in either case, whether the flights landed or the wait timed out.
    co_await WaitSeconds(level_->timings().GoalsSettle);
}

Engine::Routine GoalCredits::LandAfter(int slot, ItemHandle item, float seconds) {
    co_await WaitSeconds(seconds);
    if (item) level_->board.Items().Destroy(item);
    LowerVisible(slot);
}

Engine::Routine GoalCredits::DestroyAfter(ItemHandle item, float seconds) {
    co_await WaitSeconds(seconds);
    level_->board.Items().Destroy(item);
}

void GoalCredits::LowerVisible(int slot) {
    // Callers pass only slots of 0 or more; a negative one would become a huge index in the next
    // line. The count is lowered before the slot is read, so the view gets the new value.
    const bool completed = level_->goals.LowerVisible(slot);
    const GoalSlot& lowered = level_->goals.Slots()[static_cast<std::size_t>(slot)];
    level_->view.ShowGoalCount(slot, lowered.VisibleCount, completed);
    // Fired when the visible count is done, so for a flying item the event comes at its landing
    // and not at its credit.
    if (completed) EventManager::Fire(Tovask::Events::Level_GoalCompleted{lowered.GoalId});
}

// "goal_powerup" and the kind's own goal both drop at once.
void GoalCredits::OnPowerupActivated(const Tovask::Events::Level_PowerupActivated& e) {
    PlaceBlocker(LevelGoals::GOAL_ID_ANY_POWERUP);
    // A kind without a goal of its own has an empty id and lowers only the common powerup goal.
    if (const std::string_view kindGoal = LevelGoals::GoalIdOf(e.PowerupKind); !kindGoal.empty()) PlaceBlocker(kindGoal);
}

}  // namespace Velmoran::Game::Match
