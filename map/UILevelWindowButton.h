#pragma once
#include "map/ClickRelay.h"

namespace Velmoran::Game::Map::UI {

// A map panel's button whose click the scene binds.
class UILevelWindowButton : public ClickRelay {};

}  // namespace Velmoran::Game::Map::UI
