#include "platform/desktop/FontBook.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

TTF_Font* FontBook::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
    if (missing_) return nullptr;
    FontPtr font(TTF_OpenFont(kFontFile, pixelSize));
    if (!font) {
        Debug::LogError(std::string("Font \"") + kFontFile + "\" not opened (" + TTF_GetError() + "): text is not drawn");
        missing_ = true;
        return nullptr;
    }
    return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

}  // namespace Engine::Desktop
