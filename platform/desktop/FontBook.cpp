#include "platform/desktop/FontBook.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

bool FontBook::ReadFile() {
    SDL_RWops* stream = SDL_RWFromFile(kFontFile, "rb");
    const Sint64 size = stream ? SDL_RWsize(stream) : -1;
    if (size > 0) {
        file_.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(stream, file_.data(), 1, file_.size()) != file_.size()) file_.clear();
    }
    if (stream) SDL_RWclose(stream);
    return !file_.empty();
}

TTF_Font* FontBook::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
    if (missing_) return nullptr;
    if (file_.empty() && !ReadFile()) {
        Debug::LogError(std::string("Font \"") + kFontFile + "\" not read (" + SDL_GetError() + "): text is not drawn");
        missing_ = true;
        return nullptr;
    }
    FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1, pixelSize));
    if (!font) {
        Debug::LogError(std::string("Font \"") + kFontFile + "\" not opened (" + TTF_GetError() + "): text is not drawn");
        missing_ = true;
        return nullptr;
    }
    return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

}  // namespace Engine::Desktop
