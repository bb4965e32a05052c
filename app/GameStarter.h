#pragma once
#include "app/VelmoranCommonStarter.h"

namespace Velmoran {

// The title scene's starter.
class GameStarter : public VelmoranCommonStarter<GameStarter> {
public:
    SceneTypes GetSceneType() const override { return SceneTypes::GameStarter; }
};

}  // namespace Velmoran
