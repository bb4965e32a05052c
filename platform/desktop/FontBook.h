#pragma once
#include <cstddef>
#include <map>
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
// size first asked for takes one of them; and text is measured at sizes not
// drawn yet with one font set to each size in turn, so trying sizes to fit
// a label opens none.
class FontBook {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Fonts kept ready: more than a new screen's labels ask for new sizes.
    static constexpr std::size_t kReady = 8;

    // The font kept at `pixelSize`, for drawing.
    TTF_Font* At(int pixelSize);
    // A font at `pixelSize` to measure with: the one kept at that size, or
    // else the measuring font set to it, which serves until the next call.
    TTF_Font* Measuring(int pixelSize);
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
    FontPtr measuring_;
    int measuringSize_ = 0;
    bool missing_ = false;
};

}  // namespace Engine::Desktop
