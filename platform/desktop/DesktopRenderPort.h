#pragma once
#include <filesystem>
#include <memory>

#include "platform/RenderPort.h"
#include "platform/desktop/CanvasPainter.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FontBook.h"
#include "platform/desktop/LabelTextures.h"
#include "platform/desktop/SpriteAtlas.h"

namespace Engine::Desktop {

// The render port of the desktop: each render draws the frame into the
// window and shows it: the empty game area, then the canvases (see
// CanvasPainter). The pictures it draws are a cache over the game's state,
// made once per sprite name and per label text.
class DesktopRenderPort final : public RenderPort {
public:
    // The game area's colour where nothing is drawn.
    static constexpr SDL_Color kBackground{24, 52, 60, 255};

    explicit DesktopRenderPort(std::unique_ptr<DesktopWindow> window);

    void Render(const DrawList& frame) override;
    // Draws the last rendered frame again off screen, at the full logical
    // size, and writes it as a PNG; false, with the reason logged, when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    DesktopWindow& Window() { return *window_; }
    SpriteAtlas& Atlas() { return atlas_; }

private:
    void DrawFrame();

    std::unique_ptr<DesktopWindow> window_;
    FontBook fonts_;
    SpriteAtlas atlas_;
    LabelTextures labels_;
    CanvasPainter canvases_;
};

}  // namespace Engine::Desktop
