#include "platform/desktop/FontBook.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

int Clamped(int pixelSize) { return std::clamp(pixelSize, 4, 512); }

}  // namespace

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

FontPtr FontBook::Open() {
    if (missing_) return nullptr;
    if (file_.empty() && !ReadFile()) {
        Debug::LogError(std::string("Font \"") + kFontFile + "\" not read (" + SDL_GetError() + "): text is not drawn");
        missing_ = true;
        return nullptr;
    }
    constexpr int kOpeningSize = 16;
    FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1, kOpeningSize));
    if (!font) {
        Debug::LogError(std::string("Font \"") + kFontFile + "\" not opened (" + TTF_GetError() + "): text is not drawn");
        missing_ = true;
        return nullptr;
    }
    int width = 0, height = 0;
    TTF_SizeUTF8(font.get(), "0", &width, &height);
    return font;
}

bool FontBook::SetSize(TTF_Font* font, int pixelSize) {
    if (TTF_SetFontSize(font, pixelSize) == 0) return true;
    Debug::LogError("Font \"" + std::string(kFontFile) + "\" not set to " + std::to_string(pixelSize) +
                    " pixels (" + TTF_GetError() + "): text of that size is not drawn");
    return false;
}

FontPtr FontBook::Take(int pixelSize) {
    FontPtr font;
    if (!ready_.empty()) {
        font = std::move(ready_.back());
        ready_.pop_back();
    } else {
        font = Open();
    }
    return font && SetSize(font.get(), pixelSize) ? std::move(font) : nullptr;
}

TTF_Font* FontBook::At(int pixelSize) {
    pixelSize = Clamped(pixelSize);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
    FontPtr font = Take(pixelSize);
    // A size that failed is not kept, so it is not remembered as drawn.
    return font ? fonts_.emplace(pixelSize, std::move(font)).first->second.get() : nullptr;
}

TTF_Font* FontBook::Measuring(int pixelSize) {
    pixelSize = Clamped(pixelSize);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
    if (!measuring_) {
        measuring_ = Take(pixelSize);
        measuringSize_ = pixelSize;
    } else if (measuringSize_ != pixelSize) {
        measuringSize_ = SetSize(measuring_.get(), pixelSize) ? pixelSize : 0;
    }
    return measuringSize_ == pixelSize ? measuring_.get() : nullptr;
}

bool FontBook::MakeOneReady() {
    if (ready_.size() >= kReady || missing_) return false;
    FontPtr font = Open();
    if (!font) return false;
    ready_.push_back(std::move(font));
    return true;
}

}  // namespace Engine::Desktop
