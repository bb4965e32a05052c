#pragma once
#include "map/ClickRelay.h"

namespace Velmoran::Game::Map::UI {

// The dimming behind a map panel; the scene binds its click.
class UIMapPanelVorlisk : public ClickRelay {};

}  // namespace Velmoran::Game::Map::UI
