#pragma once
#include "platform/LocalNotification.h"

namespace Engine {

// The platform's local notifications. A notification added with the id of
// a pending one takes its place. Pump, called once per frame on the main
// thread, lets a platform that shows them itself do so when they are due.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void Add(const LocalNotification& notification) = 0;
    // Takes back the pending notification of the id, if any.
    virtual void Remove(int id) = 0;
    virtual void Pump() = 0;
};

}  // namespace Engine
