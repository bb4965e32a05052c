#include "map/ScrollableCamera.h"

namespace Velmoran::Game::Map {

void ScrollableCamera::FocusOn(Engine::Vec3 target, bool isInstantly, float) {
    target_ = target;
    instant_ = isInstantly;
    ++count_;
}

}  // namespace Velmoran::Game::Map
