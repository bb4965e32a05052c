#pragma once
#include "app/VelmoranCommonStarter.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace Velmoran {

// The title scene's starter. Its play button sends the player to the
// current map.
class GameStarter : public VelmoranCommonStarter<GameStarter> {
public:
    // Its click plays.
    Engine::Ref<Engine::Button> playButton;

    SceneTypes GetSceneType() const override { return SceneTypes::GameStarter; }
    void PostStart() override;

    // The play button's handler: preloads the map's windows, reports the
    // first play and the consent, and goes to the current map.
    void Play();
};

}  // namespace Velmoran
