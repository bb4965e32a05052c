#pragma once
// What one Runtime keeps for showing the game, for the engine's own files only.
#include "platform/Vector.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Screen.h"
#include "platform/tween/TweenManager.h"

namespace Engine {

struct Presentation {
    Vec2 screen{Screen::kDefaultWidth, Screen::kDefaultHeight};
    SpriteCatalog sprites;
    TweenManager tweens;
};

}  // namespace Engine
