#pragma once

namespace Engine {

// Where a frame is drawn: a Runtime is built with one (RuntimeOptions) and
// renders through it once per loop. The headless port draws nothing; a
// desktop window back end plugs in here without changes to game code.
class RenderPort {
public:
    virtual ~RenderPort() = default;
    virtual void Render() = 0;
};

class NullRenderPort final : public RenderPort {
public:
    void Render() override {}
};

}  // namespace Engine
