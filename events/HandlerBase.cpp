/*
 * Keeps one payload type's subscribers in two parallel vectors, where the same index in both means
 * the same subscription. Subscribing adds an entry or another holder to an equal one; releasing
 * the last holder only marks the entry pending. Erasing waits until no dispatch is running, so a
 * walk's indexes stay valid.
 */
#include "events/HandlerBase.h"

#include <algorithm>
#include <utility>

namespace Quenzal::Events {

namespace {

// Counts one dispatch in progress; the count drops even when an action throws.
class DispatchScope {
public:
    explicit DispatchScope(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchScope() { --depth_; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    int& depth_;
};

}  // namespace

HandlerBase::HandlerBase() {
    actions_.reserve(InitialCapacity);
    watchers_.reserve(InitialCapacity);
}

HandlerBase::EntryId HandlerBase::Subscribe(Watcher watcher, Action action) {
    // Equal actions share one entry: subscribing twice gives the same id with two holders, so the
    // action runs once per event and ends after two releases.
    if (Listed* listed = Find(action)) {
        if (listed->pending) {
            // A revived entry keeps its id and place in the order; its holders were set to 0, so
            // the increment below makes it 1.
            listed->pending = false;
            --pendingCount_;
        }
        ++listed->holders;
        return listed->id;
    }
    actions_.push_back({std::move(action), nextId_, 1});
    watchers_.push_back(std::move(watcher));
    return nextId_++;
}

void HandlerBase::Release(EntryId id) {
    Listed* listed = Find(id);
    // The id may already be swept, and a pending entry has no holders left to take off.
    if (!listed || listed->pending) return;
    if (--listed->holders == 0) MarkPending(static_cast<std::size_t>(listed - actions_.data()));
}

void HandlerBase::Dispatch(const void* payload) {
    {
        DispatchScope scope(dispatchDepth_);
        // The length is read again at every step: actions subscribed during
        // the walk are called by it too. A component the engine destroyed is
        // never called again, even while something still holds it.
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (actions_[i].pending || watchers_[i].IsDestroyedComponent()) continue;
            actions_[i].action.Invoke(payload);
        }
    }
    // Runs after the scope has closed, since CleanUp does nothing during a dispatch. After a
    // nested dispatch the outer one still counts, so the sweep is left to it.
    CleanUp();
}

void HandlerBase::CleanUp() {
    if (pendingCount_ == 0 || IsDispatching()) return;
    // Survivors move down in order: for A, B (pending), C, D, C goes to index 1 and D to 2, kept
    // ends at 3 and the tail is erased.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].pending) continue;
        if (kept != i) {
            actions_[kept] = std::move(actions_[i]);
            watchers_[kept] = std::move(watchers_[i]);
        }
        ++kept;
    }
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(kept), actions_.end());
    watchers_.erase(watchers_.begin() + static_cast<std::ptrdiff_t>(kept), watchers_.end());
    pendingCount_ = 0;
}

bool HandlerBase::FixWatchers() {
    CleanUp();
    std::size_t destroyed = 0;
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        if (!watchers_[i].IsDestroyedComponent()) continue;
        // During a dispatch this only marks the entry; a later CleanUp erases it.
        MarkPending(i);
        ++destroyed;
    }
    if (destroyed > 0) CleanUp();
    return destroyed == 0;
}

void HandlerBase::MarkPending(std::size_t index) {
    if (actions_[index].pending) return;
    actions_[index].pending = true;
    // Clears all holders at once, so subscriptions still held find the entry pending and their
    // releases do nothing.
    actions_[index].holders = 0;
    ++pendingCount_;
}

HandlerBase::Listed* HandlerBase::Find(const Action& action) {
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](const Listed& l) { return l.action == action; });
    return it == actions_.end() ? nullptr : &*it;
}

// Looked up by id because CleanUp shifts positions.
HandlerBase::Listed* HandlerBase::Find(EntryId id) {
    auto it = std::find_if(actions_.begin(), actions_.end(), [id](const Listed& l) { return l.id == id; });
    return it == actions_.end() ? nullptr : &*it;
}

}  // namespace Quenzal::Events
