#pragma once
#include "app/VelmoranCommonStarter.h"

namespace Velmoran {

// The title scene's starter. Its play button sends the player to the
// current map.
class GameStarter : public VelmoranCommonStarter<GameStarter> {
public:
    SceneTypes GetSceneType() const override { return SceneTypes::GameStarter; }
    void PostStart() override;

    // The play button's handler: preloads the map's windows, reports the
    // first play and the consent, and goes to the current map.
    void Play();
};

}  // namespace Velmoran
