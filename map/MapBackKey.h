#pragma once
#include "map/UILeavingAppWindow.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Map {

// The back key on the map. While a window is up (or opening) it is the top
// window's: it closes where it has a close button. Otherwise it opens the
// exit panel, or closes it again when it is open.
class MapBackKey : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<UI::UILeavingAppWindow> leavingApp;

    void OnBackKey();

protected:
    void OnUpdate() override;
};

}  // namespace Velmoran::Game::Map
