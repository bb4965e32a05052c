/*
 * Keeps track of paid rewards that the counters must not show yet, in one table shared by all
 * holds. OnPaid adds to the hold that began collecting last, Shown subtracts the amounts of every
 * hold, and Release drops its entry and announces it. StopCollecting ends the intake but keeps the
 * amounts back.
 */
#include "state/rewards/RewardHold.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"

namespace Velmoran::State {

namespace {

struct Holds {
    std::map<int, std::map<Game::Rewards::RewardType, int>> held;
    std::vector<int> collecting;
    // Raised before use, so the first id is 1 and 0 can mean a hold of nothing.
    int lastId = 0;
};

Holds& All() {
    static Holds holds;
    return holds;
}

}  // namespace

RewardHold RewardHold::Collect() {
    Holds& holds = All();
    const int id = ++holds.lastId;
    holds.held[id];
    holds.collecting.push_back(id);
    return RewardHold(id);
}

RewardHold::RewardHold(RewardHold&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

RewardHold& RewardHold::operator=(RewardHold&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

RewardHold::~RewardHold() { Release(); }

void RewardHold::StopCollecting() {
    auto& collecting = All().collecting;
    collecting.erase(std::remove(collecting.begin(), collecting.end(), id_), collecting.end());
}

void RewardHold::Release() {
    if (id_ == 0) return;
    StopCollecting();
    auto& held = All().held;
    const auto found = held.find(id_);
    const bool heldAny = found != held.end() && !found->second.empty();
    if (found != held.end()) held.erase(found);
    // The entry and the id are gone before the event fires, so a listener that calls Shown gets
    // the full amount.
    id_ = 0;
    if (heldAny && Quenzal::Events::EventManager::Exists())
        Quenzal::Events::EventManager::Fire(Tovask::Events::HeldRewards_Release{});
}

int RewardHold::Shown(RewardType type, int stored) {
    int shown = stored;
    for (const auto& [id, amounts] : All().held)
        if (const auto found = amounts.find(type); found != amounts.end()) shown -= found->second;
    // With 5 stored and holds of 3 and 4 the difference is -2, shown as 0.
    return std::max(shown, 0);
}

void RewardHold::OnPaid(RewardType type, int count) {
    Holds& holds = All();
    if (holds.collecting.empty() || count <= 0) return;
    holds.held[holds.collecting.back()][type] += count;
}

}  // namespace Velmoran::State
