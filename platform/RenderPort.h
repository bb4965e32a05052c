#pragma once
#include "platform/render/DrawList.h"
#include "platform/ui/TextMeasurer.h"

namespace Engine {

// Where a frame is drawn: a Runtime is built with one (RuntimeOptions) and
// renders through it once per loop, handing it the frame's draw list, when
// it wants one (a port that does not is handed nothing, and no list is
// built), and whether that list shows something else than the one handed
// last (always so the first time), so a port need not compare them. The
// headless port draws nothing; asked to, it keeps the last list, so a test
// can say what the player would see. A desktop window back end plugs in here
// without changes to game code.
class RenderPort {
public:
    virtual ~RenderPort() = default;
    virtual bool WantsDrawList() const { return true; }
    virtual void Render(const DrawList& frame, bool changed) = 0;
    // The window's loop begins a turn, whether or not the turn renders.
    virtual void BeginTurn() {}
    // What labels are laid out with: without a font of its own, the estimate.
    virtual const TextMeasurer& Measurer() const { return estimate_; }

private:
    EstimatedTextMeasurer estimate_;
};

class NullRenderPort final : public RenderPort {
public:
    // From the next render on, each frame's list is built and kept.
    void KeepFrames() { keepsFrames_ = true; }
    bool WantsDrawList() const override { return keepsFrames_; }
    void Render(const DrawList& frame, bool changed) override {
        if (changed) last_ = frame;
    }
    const DrawList& LastFrame() const { return last_; }

private:
    bool keepsFrames_ = false;
    DrawList last_;
};

}  // namespace Engine
