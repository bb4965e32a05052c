#pragma once
#include <memory>
#include <utility>

#include "events/HandlerBase.h"

namespace Quenzal::Events {

// One listing on the event bus, owned by whoever holds it: the listing ends
// when its subscription goes (destroyed, reset or assigned over), through the
// bus's deferred removal, so that is safe in the middle of a dispatch. Moving
// it hands the listing on; a copy (made when a component holding one is
// cloned) starts empty, since the listing names the original. A subscription
// that outlives its bus (reset, or ended with the engine) does nothing when it
// goes and creates nothing.
//
//   windowHide_ = EventManager::Subscribe<Window_Hide>(this, &StartLevelWindow::OnWindowHide);
//   windowHide_.Reset();  // or let it go with its owner
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const std::shared_ptr<HandlerBase>& list, HandlerBase::EntryId id) : list_(list), id_(id) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept
        : list_(std::exchange(other.list_, {})), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::exchange(other.list_, {});
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) = delete;

    // Ends the listing now; later resets do nothing.
    void Reset() {
        if (auto list = std::exchange(list_, {}).lock()) list->Release(id_);
        id_ = 0;
    }
    // Whether it holds a listing on a bus that still exists.
    explicit operator bool() const { return !list_.expired(); }

private:
    std::weak_ptr<HandlerBase> list_;
    HandlerBase::EntryId id_ = 0;
};

}  // namespace Quenzal::Events
