#pragma once
#include <filesystem>

#include "platform/Component.h"
#include "platform/desktop/DesktopRenderPort.h"

namespace Velmoran {

// Writes two pictures of the level as it plays in the window, for the
// window tests and for looking at: "cascade.png" a little after the first
// move starts, while its items fall, "praise.png" once the first praise
// pop-up has sprung up, and "win.png" once the win banner shows.
class LevelScreenshots final : public Engine::Component {
public:
    // Frames after the first move starts, and after the win banner shows
    // (its dark flash is over by then).
    static constexpr int CascadeFrames = 12;
    static constexpr int WinFrames = 45;
    static constexpr int PraiseFrames = 20;

    // The window outlives this object.
    void Configure(Engine::Desktop::DesktopRenderPort& window, std::filesystem::path folder);

protected:
    void OnUpdate() override;

private:
    void Save(const char* name);

    Engine::Desktop::DesktopRenderPort* window_ = nullptr;
    std::filesystem::path folder_;
    int startMoves_ = -1;  // the moves counter when the level was first seen
    int cascadeFrames_ = -1, winFrames_ = -1, praiseFrames_ = -1;
};

}  // namespace Velmoran
