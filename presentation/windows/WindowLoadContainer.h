#pragma once
#include "core/instances/ImmortalSingleton.h"

namespace Quenzal::Common::UI {

// A cross-scene host for the routines that fill the bundle loader's template
// cache. Only a scene that provides it gets the cache filled.
class WindowLoadContainer : public ImmortalSingleton<WindowLoadContainer> {
protected:
    void CheckDescription() override {}
    void AfterLevelStarted() override {}
};

}  // namespace Quenzal::Common::UI
