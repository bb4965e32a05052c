#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"

namespace Velmoran::Game::Map::UI {

// The map scene's exit panel, which the back key opens when no window is
// up: leaving quits the game, closing goes back to the map.
class UILeavingAppWindow : public Engine::Component {
public:
    static constexpr const char* OPEN_TRIGGER = "open";

    void Open();
    void Close();
    void Leave();
    bool IsOpen() const;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Velmoran::Game::Map::UI
