#pragma once
#include <vector>

#include "platform/Vector.h"
#include "platform/render/Rect.h"
#include "platform/ui/Graphic.h"

namespace Velmoran::Game::Tutorial {

// A screen-wide target that draws nothing and catches every touch except
// those inside its holes, which pass to what lies beneath. The holes are
// rectangles in world units; a touch is taken to the world through the main
// camera.
class TutorRaycastsBlocker : public Engine::ClonableComponent<TutorRaycastsBlocker, Engine::Graphic> {
public:
    void ClearRectHoles() { rectHoles_.clear(); }
    void AddRectHole(Engine::Rect worldRect) { rectHoles_.push_back(worldRect); }
    const std::vector<Engine::Rect>& RectHoles() const { return rectHoles_; }

    // Whether a touch at this world point passes through.
    bool IsInHole(Engine::Vec2 world) const;
    bool IsRaycastLocationValid(Engine::Vec2 screenPoint, const Engine::Camera* eventCamera) const override;

private:
    std::vector<Engine::Rect> rectHoles_;
};

}  // namespace Velmoran::Game::Tutorial
