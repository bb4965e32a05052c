#pragma once
#include "platform/render/DrawList.h"
#include "platform/ui/TextMeasurer.h"

namespace Engine {

// Where a frame is drawn: a Runtime is built with one (RuntimeOptions) and
// renders through it once per loop, handing it the frame's draw list. The
// headless port draws nothing and keeps the last list, so a test can say
// what the player would see; a desktop window back end plugs in here without
// changes to game code.
class RenderPort {
public:
    virtual ~RenderPort() = default;
    virtual void Render(const DrawList& frame) = 0;
    // What labels are laid out with: without a font of its own, the estimate.
    virtual const TextMeasurer& Measurer() const { return estimate_; }

private:
    EstimatedTextMeasurer estimate_;
};

class NullRenderPort final : public RenderPort {
public:
    void Render(const DrawList& frame) override { last_ = frame; }
    const DrawList& LastFrame() const { return last_; }

private:
    DrawList last_;
};

}  // namespace Engine
