#include "match/flow/GoalCredits.h"

#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

namespace {
// No flight takes longer than this; a level end waiting on more logs it.
constexpr float FlightsTimeout = 30.0f;
}  // namespace

GoalCredits::GoalCredits(LevelContext& level) : level_(&level) {
    EventManager::Subscribe<Tovask::Events::Level_PowerupActivated>(this, &GoalCredits::OnPowerupActivated);
}

GoalCredits::~GoalCredits() {
    EventManager::Unsubscribe<Tovask::Events::Level_PowerupActivated>(this, &GoalCredits::OnPowerupActivated);
}

void GoalCredits::PlaceItem(ItemHandle item, State::Common::PositionInfo from, float delay) {
    const FieldItem* picture = level_->board.Item(item);
    if (picture == nullptr) return;
    BoardView& view = level_->view;
    view.ShowMatchFx(item, from, delay);
    const float flyDelay = delay + level_->timings().CascadeWaitAfterCredits;
    const int slot = level_->goals.CreditItem(level_->board.Kinds().Name(picture->Id));
    if (slot >= 0) {
        level_->Start(LandAfter(slot, item, view.FlyItemToGoal(item, from, slot, flyDelay)));
    } else {
        level_->Start(DestroyAfter(item, flyDelay + view.HideItem(item, from)));
    }
}

void GoalCredits::PlaceBlocker(std::string_view goalId) {
    const int slot = level_->goals.CreditBlocker(goalId);
    if (slot >= 0) LowerVisible(slot);
}

Engine::Routine GoalCredits::WaitForAnimComplete() {
    co_await WaitUntilOrTimeout([this] { return level_->goals.FlightsLanded(); }, FlightsTimeout,
                                "Waiting for the goal flights");
    co_await WaitSeconds(level_->timings().GoalsSettle);
}

Engine::Routine GoalCredits::LandAfter(int slot, ItemHandle item, float seconds) {
    co_await WaitSeconds(seconds);
    level_->board.Items().Destroy(item);
    LowerVisible(slot);
}

Engine::Routine GoalCredits::DestroyAfter(ItemHandle item, float seconds) {
    co_await WaitSeconds(seconds);
    level_->board.Items().Destroy(item);
}

void GoalCredits::LowerVisible(int slot) {
    const bool completed = level_->goals.LowerVisible(slot);
    const GoalSlot& lowered = level_->goals.Slots()[static_cast<std::size_t>(slot)];
    level_->view.ShowGoalCount(slot, lowered.VisibleCount, completed);
    if (completed) EventManager::Fire(Tovask::Events::Level_GoalCompleted{lowered.GoalId});
}

// "goal_powerup" and the kind's own goal both drop at once.
void GoalCredits::OnPowerupActivated(const Tovask::Events::Level_PowerupActivated& e) {
    PlaceBlocker(LevelGoals::GOAL_ID_ANY_POWERUP);
    if (const std::string_view kindGoal = LevelGoals::GoalIdOf(e.PowerupKind); !kindGoal.empty()) PlaceBlocker(kindGoal);
}

}  // namespace Velmoran::Game::Match
