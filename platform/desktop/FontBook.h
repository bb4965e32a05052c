#pragma once
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// DejaVu Sans (Debian's fonts-dejavu-core) at the pixel sizes asked for,
// each opened once from the font file read once: a size first asked for in
// a frame costs no reading. Needs SdlVideo. A missing font file is logged
// once; then every size answers null and text is left out.
//
// Opening a font costs most of its first use (the shaper reads the font's
// tables once per opened font), while setting an opened font to another size
// costs little and draws and measures exactly as one opened at that size. So
// a few fonts are opened ahead, when the game has time (MakeOneReady), and a
// size first asked for takes one of them. Text measured at a size not drawn
// yet takes one too, and keeps it for the frame: a size then drawn keeps
// that font with the glyphs it measured, and the others go back at the
// frame's end. Past a few such sizes in a frame (as fitting a label tries
// size after size) the one measured longest ago is set to the next, so
// measuring opens no font.
class FontBook {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Fonts kept ready: more than a new screen's labels ask for new sizes.
    static constexpr std::size_t kReady = 8;
    // Sizes measured and not drawn that keep a font of their own in a frame.
    static constexpr std::size_t kMeasured = 3;

    // The font kept at `pixelSize`, for drawing.
    TTF_Font* At(int pixelSize);
    // A font at `pixelSize` to measure with, for use before the next call.
    TTF_Font* Measuring(int pixelSize);
    // Ends a frame: the fonts measured with and not drawn are ready again.
    void EndFrame();
    // Opens one font ahead of need; false when enough are ready or no font opens.
    bool MakeOneReady();
    std::size_t Ready() const { return ready_.size(); }

private:
    // The font file's bytes, which the opened fonts read from for as long as they live.
    bool ReadFile();
    // A font opened and used once, so that its first use costs no more than later ones.
    FontPtr Open();
    // A ready font, or one opened now, set to `pixelSize`; null when none opens.
    FontPtr Take(int pixelSize);
    bool SetSize(TTF_Font* font, int pixelSize);

    std::vector<char> file_;
    // Last: each font goes before the bytes it reads.
    std::map<int, FontPtr> fonts_;
    std::vector<FontPtr> ready_;
    std::vector<std::pair<int, FontPtr>> measured_;  // by size, the last measured at the back
    bool missing_ = false;
};

}  // namespace Engine::Desktop
