#pragma once
#include "core/instances/SceneSingleton.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Map {

// The map's camera. The map fits one screen, so a focus only
// records where the camera was asked to look (the last request decides);
// nothing scrolls.
class ScrollableCamera : public Tovask::CommonCore::SceneSingleton<ScrollableCamera> {
public:
    void FocusOn(Engine::Vec3 target, bool isInstantly, float delay);

    Engine::Vec3 FocusTarget() const { return target_; }
    bool LastFocusInstant() const { return instant_; }
    int FocusCount() const { return count_; }

private:
    Engine::Vec3 target_;
    bool instant_ = false;
    int count_ = 0;
};

}  // namespace Velmoran::Game::Map
