/*
 * Steps the price and the powerups of extra moves through one static counter, which AddMoves
 * raises and a Level_Started event sets back to 0. The getters read the counter without moving it,
 * so AddMoves must come last in a purchase. The instance itself holds just the event subscription.
 */
#include "state/moves/MovesController.h"

#include <map>

#include "events/EventManager.h"
#include "platform/Debug.h"

namespace Velmoran::State {
namespace {

using Quenzal::Events::EventManager;
using PowerupKind = Game::Match::PowerupKind;

const std::map<int, int>& Prices() {
    static const std::map<int, int> prices = {{0, 900}, {1, 1280}, {2, 2800}};
    return prices;
}

// The powerups of each step; the first step brings none.
const std::map<int, std::vector<PowerupKind>>& ItemsOnStars() {
    static const std::map<int, std::vector<PowerupKind>> items = {
        {1, {PowerupKind::BOMB, PowerupKind::ROCKET_H}},
        {2, {PowerupKind::LAMP}},
    };
    return items;
}

// Must match the highest key of both maps: a larger value would let the counter reach a step that
// has no price.
constexpr int kLastStep = 2;

}  // namespace

MovesController::MovesController(Quenzal::State::GameState& owner) : StateController(owner) {
    levelStarted_ = EventManager::Subscribe<Tovask::Events::Level_Started>(this, &MovesController::ResetShowCounter);
}

void MovesController::Reset() {
    StateController::Reset();
    // Ends the event subscription but leaves the static counter alone.
    levelStarted_.Reset();
}

int MovesController::GetCurMovesPrice() {
    // Successive purchases cost 900, 1280 and 2800, then 2800 again.
    const auto found = Prices().find(showCounter_);
    if (found != Prices().end()) return found->second;
    Engine::Debug::LogError("key " + std::to_string(showCounter_) + " dosnt exist in prices dict");
    return 0;
}

std::optional<std::vector<PowerupKind>> MovesController::GetCurItems() {
    // Handled before the lookup, since step 0 has no entry and would be logged as an error.
    if (showCounter_ == 0) return std::nullopt;
    const auto found = ItemsOnStars().find(showCounter_);
    if (found != ItemsOnStars().end()) return found->second;
    Engine::Debug::LogError("key " + std::to_string(showCounter_) + " dosnt exist in items dict");
    return std::nullopt;
}

void MovesController::AddMoves() {
    if (showCounter_ < kLastStep) ++showCounter_;
}

void MovesController::ResetShowCounter(const Tovask::Events::Level_Started&) { showCounter_ = 0; }

}  // namespace Velmoran::State
