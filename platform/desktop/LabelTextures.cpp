#include "platform/desktop/LabelTextures.h"

#include <algorithm>

namespace Engine::Desktop {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

// The runs at their alpha relative to `alpha`, at a size, as a key, written
// into `key` so that its buffer serves frame after frame.
void WriteKey(const std::vector<TextRun>& runs, float alpha, int pixelSize, std::string& key) {
    key.clear();
    for (int shift = 0; shift < 32; shift += 8) key += static_cast<char>(pixelSize >> shift);
    for (const TextRun& run : runs) {
        key += '\0';
        for (float channel : {run.color.r, run.color.g, run.color.b, run.color.a / alpha})
            key += static_cast<char>(Channel(channel));
        key += run.text;
    }
}

// The runs cut into lines at "\n"; each line a list of runs.
std::vector<std::vector<TextRun>> Lines(const std::vector<TextRun>& runs) {
    std::vector<std::vector<TextRun>> lines(1);
    for (const TextRun& run : runs) {
        size_t start = 0;
        for (size_t end; (end = run.text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.back().push_back({run.text.substr(start, end - start), run.color});
            lines.emplace_back();
        }
        lines.back().push_back({run.text.substr(start), run.color});
    }
    return lines;
}

}  // namespace

LabelTexture LabelTextures::Get(const std::vector<TextRun>& runs, int pixelSize) {
    float alpha = 0;
    for (const TextRun& run : runs) alpha = std::max(alpha, run.color.a);
    if (alpha <= 0) return {nullptr, 0, 0, 0};
    // A label drawn before is found without copying its runs.
    WriteKey(runs, alpha, pixelSize, key_);
    auto found = labels_.find(key_);
    if (found == labels_.end()) {
        std::vector<TextRun> opaque = runs;
        for (TextRun& run : opaque) run.color.a /= alpha;
        found = labels_.emplace(key_, Make(opaque, pixelSize)).first;
    }
    found->second.lastUsed = frame_;
    return {found->second.texture.get(), found->second.width, found->second.height, alpha};
}

void LabelTextures::EndFrame() {
    ++frame_;
    std::erase_if(labels_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

LabelTextures::Entry LabelTextures::Make(const std::vector<TextRun>& runs, int pixelSize) const {
    TTF_Font* font = fonts_.At(pixelSize);
    if (!font) return {};
    // Each line's runs, rendered one by one, then stacked.
    std::vector<std::vector<SurfacePtr>> pieces;
    std::vector<int> widths;
    for (const auto& line : Lines(runs)) {
        auto& rendered = pieces.emplace_back();
        int width = 0;
        for (const TextRun& run : line) {
            if (run.text.empty()) continue;
            const SDL_Color color{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), Channel(run.color.a)};
            if (SurfacePtr piece{TTF_RenderUTF8_Blended(font, run.text.c_str(), color)}) {
                width += piece->w;
                rendered.push_back(std::move(piece));
            }
        }
        widths.push_back(width);
    }
    const int lineHeight = TTF_FontLineSkip(font);
    const int width = *std::max_element(widths.begin(), widths.end());
    const int height = lineHeight * static_cast<int>(pieces.size());
    if (width == 0) return {};
    // In the format SDL_ttf renders in, so that the pieces are copied and
    // uploaded as they are, not converted pixel by pixel.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return {};
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
    for (size_t line = 0; line < pieces.size(); ++line) {
        SDL_Rect where{(width - widths[line]) / 2, static_cast<int>(line) * lineHeight, 0, 0};
        for (const SurfacePtr& piece : pieces[line]) {
            // Copied as they are: the runs' own alpha is what the picture keeps.
            SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(piece.get(), nullptr, picture.get(), &where);
            where.x += piece->w;
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, picture.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), width, height, 0};
}

}  // namespace Engine::Desktop
