#pragma once
#include <cstddef>
#include <vector>

#include "events/Action.h"
#include "events/Watcher.h"

namespace Quenzal::Events {

// The subscriber list of one payload type, in subscription order.
//
// Each listed action is held by the subscriptions made for it (subscribing
// an equal action again adds a holder to the same entry); when its last holder
// lets go it is unsubscribed. Removal is deferred: an unsubscribed action is
// only marked pending, skipped by every later dispatch and taken off at the
// next clean-up, which never runs while a dispatch walks the list (the
// outermost dispatch applies it when its walk ends). Subscribing an action
// again while it is pending revives it in place, with its first watcher.
class HandlerBase {
public:
    static constexpr std::size_t InitialCapacity = 100;
    // Names one entry for as long as it is listed; never reused.
    using EntryId = unsigned long long;

    HandlerBase();
    virtual ~HandlerBase() = default;
    HandlerBase(const HandlerBase&) = delete;
    HandlerBase& operator=(const HandlerBase&) = delete;

    // Watcher i subscribed action i.
    const std::vector<Watcher>& Watchers() const { return watchers_; }
    // Listed actions, pending ones included.
    std::size_t Count() const { return actions_.size(); }
    bool IsDispatching() const { return dispatchDepth_ > 0; }

    // Adds a holder to the entry of `action`, listing it first when needed.
    EntryId Subscribe(Watcher watcher, Action action);
    // Takes one holder off the entry; the last one unsubscribes it. Nothing
    // when the entry is no longer listed.
    void Release(EntryId id);
    // Takes every pending action off; nothing while a dispatch walks the list.
    void CleanUp();
    // After a scene load: cleans up, then drops the actions of destroyed
    // component watchers. True when none was found.
    bool FixWatchers();

protected:
    // `payload` points at the list's payload type.
    void Dispatch(const void* payload);

private:
    struct Listed {
        Action action;
        EntryId id = 0;
        int holders = 0;
        bool pending = false;
    };

    void MarkPending(std::size_t index);
    Listed* Find(const Action& action);
    Listed* Find(EntryId id);

    std::vector<Listed> actions_;
    std::vector<Watcher> watchers_;
    std::size_t pendingCount_ = 0;
    EntryId nextId_ = 1;
    int dispatchDepth_ = 0;
};

}  // namespace Quenzal::Events
