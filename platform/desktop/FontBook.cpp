/*
 * Hands out SDL_ttf fonts by pixel size. An opened font sits in one of three places: fonts_ once
 * it is drawn with, measured_ while it has only been measured with this frame, and ready_ as a
 * spare of no particular size. At and Measuring look in the first two, then turn to Take; EndFrame
 * and MakeOneReady refill the spares.
 */
#include "platform/desktop/FontBook.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

// Applied before every lookup, so sizes 2 and 4 share one font.
int Clamped(int pixelSize) { return std::clamp(pixelSize, 4, 512); }

}  // namespace

bool FontBook::ReadFile() {
    SDL_RWops* stream = SDL_RWFromFile(kFontFile, "rb");
    const Sint64 size = stream ? SDL_RWsize(stream) : -1;
    if (size > 0) {
        file_.resize(static_cast<std::size_t>(size));
        // A short read counts as a failure, so no font is opened from half a file.
        if (SDL_RWread(stream, file_.data(), 1, file_.size()) != file_.size()) file_.clear();
    }
    if (stream) SDL_RWclose(stream);
    return !file_.empty();
}

FontPtr FontBook::Open() {
    // The first failure is final: the file is not tried again.
    if (missing_) return nullptr;
    if (file_.empty() && !ReadFile()) {
        Debug::LogError(std::string("Font \"") + kFontFile + "\" not read (" + SDL_GetError() + "): text is not drawn");
        missing_ = true;
        return nullptr;
    }
    constexpr int kOpeningSize = 16;
    // The 1 has SDL_ttf close the stream itself, but the bytes stay file_'s. That vector must not
    // change while fonts live; ReadFile runs only while it is empty.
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
    // A font that refuses the size is closed here and does not return to the spares.
    return font && SetSize(font.get(), pixelSize) ? std::move(font) : nullptr;
}

TTF_Font* FontBook::At(int pixelSize) {
    pixelSize = Clamped(pixelSize);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
    FontPtr font;
    const auto measured = std::find_if(measured_.begin(), measured_.end(), [&](const auto& m) { return m.first == pixelSize; });
    if (measured != measured_.end()) {
        font = std::move(measured->second);
        measured_.erase(measured);
    } else {
        font = Take(pixelSize);
    }
    // A size that failed is not kept, so it is tried again.
    return font ? fonts_.emplace(pixelSize, std::move(font)).first->second.get() : nullptr;
}

TTF_Font* FontBook::Measuring(int pixelSize) {
    pixelSize = Clamped(pixelSize);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
    for (const auto& [size, font] : measured_)
        if (size == pixelSize) return font.get();
    FontPtr font;
    if (measured_.size() < kMeasured) {
        font = Take(pixelSize);
    } else {
        // The front is the oldest: with 10, 11 and 12 held, asking for 13 resizes the font of 10
        // and leaves 11, 12, 13. A pointer handed out earlier for 10 then measures at 13.
        font = std::move(measured_.front().second);
        measured_.erase(measured_.begin());
        if (!SetSize(font.get(), pixelSize)) font.reset();
    }
    if (!font) return nullptr;
    return measured_.emplace_back(pixelSize, std::move(font)).second.get();
}

void FontBook::EndFrame() {
    for (auto& [size, font] : measured_) ready_.push_back(std::move(font));
    measured_.clear();
}

bool FontBook::MakeOneReady() {
    // The limit holds back opening ahead only; EndFrame may take the spares past it, hence >=.
    if (ready_.size() >= kReady || missing_) return false;
    FontPtr font = Open();
    if (!font) return false;
    ready_.push_back(std::move(font));
    return true;
}

}  // namespace Engine::Desktop
