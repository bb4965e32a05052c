#pragma once
#include "core/instances/ImmortalSingleton.h"

namespace Tovask::Tools {

// The cross-scene keeper of the game's local notifications, made at start-up
// with the other immortal singletons; it schedules nothing on this platform.
class NotificationManager : public Quenzal::Common::ImmortalSingleton<NotificationManager> {
protected:
    void CheckDescription() override {}
    void AfterLevelStarted() override {}
};

}  // namespace Tovask::Tools
