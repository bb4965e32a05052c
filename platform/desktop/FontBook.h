#pragma once
#include <map>
#include <vector>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// DejaVu Sans (Debian's fonts-dejavu-core) at the pixel sizes asked for,
// each opened once from the font file read once: a size first asked for in
// a frame costs no reading. Needs SdlVideo. A missing font file is logged
// once; then every size answers null and text is left out.
class FontBook {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TTF_Font* At(int pixelSize);

private:
    // The font file's bytes, which the opened sizes read from for as long as they live.
    bool ReadFile();

    std::vector<char> file_;
    std::map<int, FontPtr> fonts_;  // last: each size goes before the bytes it reads
    bool missing_ = false;
};

}  // namespace Engine::Desktop
