#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/RenderPort.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/DrawListPainter.h"
#include "platform/desktop/FontBook.h"
#include "platform/desktop/FontMeasurer.h"
#include "platform/desktop/FrameDamage.h"
#include "platform/desktop/LabelTextures.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/desktop/TurnBudget.h"
#include "platform/desktop/WindowPresenter.h"

namespace Engine::Desktop {

// The render port of the desktop: each render draws the frame's draw list
// into the window over the empty game area (see DrawListPainter) and shows
// it. The pictures it draws are a cache over the game's state, made once per
// sprite name and per label text. A frame that shows what the window
// already shows (one handed unchanged) is not drawn again: the window rests
// while nothing moves, and draws again when its picture was lost (exposed,
// resized). Where the window keeps what was drawn (see WindowPresenter), a
// frame draws and shows only where it differs from the one shown (see
// FrameDamage), so a pulsing hint costs its few cells, not the screen.
// A render that leaves the loop's turn time to spare (see TurnBudget) spends
// some of it on what later frames would otherwise make when they first need
// it: the looks' pictures placed in the atlas and fonts opened for sizes to
// come, so that a new screen's first frame is not long.
class DesktopRenderPort final : public RenderPort {
public:
    // The game area's colour where nothing is drawn.
    static constexpr SDL_Color kBackground{24, 52, 60, 255};

    explicit DesktopRenderPort(std::unique_ptr<DesktopWindow> window);
    ~DesktopRenderPort() override;
    DesktopRenderPort(const DesktopRenderPort&) = delete;
    DesktopRenderPort& operator=(const DesktopRenderPort&) = delete;

    void Render(const DrawList& frame, bool changed) override;
    void BeginTurn() override;
    // Labels are laid out with the font they are drawn in.
    const TextMeasurer& Measurer() const override { return measurer_; }
    // Draws the game as it is now (as the last render showed it, when no
    // frame ran since) off screen at the full logical size and writes it as
    // a PNG; false, with the reason logged, when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Whether a frame is drawn and shown only where it changed the picture.
    bool DrawsChangesOnly() const { return presenter_.ShowsParts(); }

    DesktopWindow& Window() { return *window_; }
    SpriteAtlas& Atlas() { return atlas_; }
    FontBook& Fonts() { return fonts_; }
    LabelTextures& Labels() { return labels_; }

private:
    void Show(const DrawList& frame);
    // Work done ahead while the turn has room, then the turn's end.
    void WorkAhead();
    void DrawFrame(const DrawList& frame);
    // Draws and shows what changed since the frame shown, or all of it.
    void DrawChanges(const DrawList& frame);
    void DrawWhole(const DrawList& frame);
    // Into changedAreas_, where the frame changes the picture shown, in
    // whole logical units widened to cover SDL's rounding.
    void FindChangedAreas(const DrawList& frame);
    // Marks the shown picture lost on the window events that lose it.
    static int WatchWindow(void* port, SDL_Event* event);

    std::unique_ptr<DesktopWindow> window_;
    FontBook fonts_;
    FontMeasurer measurer_{fonts_};
    SpriteAtlas atlas_;
    LabelTextures labels_;
    DrawListPainter painter_;
    WindowPresenter presenter_;
    FrameDamage damage_;
    DrawList shown_;  // what the window shows, while it keeps its picture
    std::vector<SDL_Rect> changedAreas_;
    TurnBudget turn_;
};

}  // namespace Engine::Desktop
