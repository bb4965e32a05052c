#pragma once
#include "core/instances/ImmortalSingleton.h"

namespace Tovask::Tools {

// The cross-scene keeper of the game's local notifications. Its scheduling
// services come with the external services; for now it only exists.
class NotificationManager : public Quenzal::Common::ImmortalSingleton<NotificationManager> {
protected:
    void CheckDescription() override {}
    void AfterLevelStarted() override {}
};

}  // namespace Tovask::Tools
