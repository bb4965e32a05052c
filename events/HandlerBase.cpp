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

void HandlerBase::Subscribe(Watcher watcher, Action action) {
    if (Listed* listed = Find(action)) {
        if (listed->pending) {
            listed->pending = false;
            --pendingCount_;
        }
        return;
    }
    actions_.push_back({std::move(action)});
    watchers_.push_back(std::move(watcher));
}

void HandlerBase::Unsubscribe(const Action& action) {
    if (Listed* listed = Find(action)) MarkPending(static_cast<std::size_t>(listed - actions_.data()));
}

void HandlerBase::Dispatch(const void* payload) {
    {
        DispatchScope scope(dispatchDepth_);
        // The length is read again at every step: actions subscribed during
        // the walk are called by it too. A destroyed component stays listed
        // until the next scene load but is never called again.
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (actions_[i].pending || watchers_[i].IsDestroyedComponent()) continue;
            actions_[i].action.Invoke(payload);
        }
    }
    CleanUp();
}

void HandlerBase::CleanUp() {
    if (pendingCount_ == 0 || IsDispatching()) return;
    // The removed actions let go of their targets only once the list is whole
    // again: a target freed here may call the bus from its destructor.
    std::vector<Action> released;
    released.reserve(pendingCount_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].pending) {
            released.push_back(std::move(actions_[i].action));
            continue;
        }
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
        MarkPending(i);
        ++destroyed;
    }
    if (destroyed > 0) CleanUp();
    return destroyed == 0;
}

void HandlerBase::MarkPending(std::size_t index) {
    if (actions_[index].pending) return;
    actions_[index].pending = true;
    ++pendingCount_;
}

HandlerBase::Listed* HandlerBase::Find(const Action& action) {
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](const Listed& l) { return l.action == action; });
    return it == actions_.end() ? nullptr : &*it;
}

}  // namespace Quenzal::Events
