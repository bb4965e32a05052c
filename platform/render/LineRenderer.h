#pragma once
#include <span>
#include <vector>

#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace Engine {

// A line through points of its object's local space, its colour running
// from the start colour to the end colour. The stand-ins keep it as data.
class LineRenderer : public ClonableComponent<LineRenderer, Renderer> {
public:
    const std::vector<Vec3>& Positions() const { return positions_; }
    void SetPositions(std::span<const Vec3> positions) { positions_.assign(positions.begin(), positions.end()); }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }

private:
    std::vector<Vec3> positions_;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
};

}  // namespace Engine
