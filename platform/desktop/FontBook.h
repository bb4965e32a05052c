#pragma once
#include <map>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// DejaVu Sans (Debian's fonts-dejavu-core) at the pixel sizes asked for,
// each opened once. Needs SdlVideo. A missing font file is logged once; then
// every size answers null and text is left out.
class FontBook {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TTF_Font* At(int pixelSize);

private:
    std::map<int, FontPtr> fonts_;
    bool missing_ = false;
};

}  // namespace Engine::Desktop
