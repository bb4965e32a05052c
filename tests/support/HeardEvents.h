#pragma once
#include <vector>

#include "events/EventManager.h"

namespace Testing {

// Every record of type T fired on the bus while it lives.
template <class T>
struct HeardEvents {
    HeardEvents() : heard_(Quenzal::Events::EventManager::Subscribe<T>(this, &HeardEvents::On)) {}
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    void On(const T& record) { records.push_back(record); }

    std::vector<T> records;

private:
    Quenzal::Events::Subscription heard_;
};

}  // namespace Testing
