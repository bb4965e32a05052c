#pragma once
#include "common/TimeDelta.h"

namespace Velmoran::State {

// The local notifications the game state schedules; the notification
// manager sets the implementation (Outlet<INotifications>) while it exists.
class INotifications {
public:
    virtual ~INotifications() = default;
    // Lives expected full again (zero or negative when they are full already).
    virtual void ScheduleLivesNotification(Quenzal::State::Common::TimeDelta delay) = 0;
    // The daily reward can be claimed again.
    virtual void ScheduleDailyNotification(Quenzal::State::Common::TimeDelta delay) = 0;
};

}  // namespace Velmoran::State
