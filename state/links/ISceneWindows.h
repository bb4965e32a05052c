#pragma once
#include <functional>

#include "common/LoadingMode.h"

namespace Velmoran::State {

// What a scene change asks of the window system; the window layer sets the
// implementation (Outlet<ISceneWindows>). Without one a scene change goes on
// at once, with nothing shown.
class ISceneWindows {
public:
    virtual ~ISceneWindows() = default;
    // Opens the pre-loading window at once; `onShown` runs once it covers
    // the screen. It takes itself down on Loading_Finished.
    virtual void ShowLoadingWindow(LoadingMode mode, std::function<void()> onShown) = 0;
    // Hides every other window at once, the pre-loading window staying up;
    // then `done`.
    virtual void HideAllWindowsForce(std::function<void()> done) = 0;
    // Background loads of the windows a level scene and a map keep ready.
    virtual void PreloadMatchWindows() = 0;
    virtual void MapPreload() = 0;
};

}  // namespace Velmoran::State
