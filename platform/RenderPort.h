#pragma once

namespace Engine {

// Where a frame is drawn. The headless port draws nothing; a desktop window
// backend plugs in here later without changes to game code.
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
