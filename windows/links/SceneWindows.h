#pragma once
#include "state/links/ISceneWindows.h"

namespace Velmoran::Game::UI {

// The window system as a scene change uses it: the pre-loading window, the
// forced hide-all and the preloads of the map and level windows.
class SceneWindows final : public State::ISceneWindows {
public:
    void ShowLoadingWindow(State::LoadingMode mode, std::function<void()> onShown) override;
    void HideAllWindowsForce(std::function<void()> done) override;
    void PreloadMatchWindows() override;
    void MapPreload() override;
};

}  // namespace Velmoran::Game::UI
