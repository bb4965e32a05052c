#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/FontBook.h"
#include "platform/desktop/SdlPtr.h"
#include "platform/ui/RichText.h"

namespace Engine::Desktop {

// A label's text as a picture: the runs in their colours, lines (split at
// "\n") centred under each other. The picture holds the runs at their alpha
// relative to the most opaque one; `alpha` is that one's, laid over the
// picture when drawn, so a fading label keeps one picture.
struct LabelTexture {
    SDL_Texture* texture;
    int width, height;  // pixels at the size asked for
    float alpha;
};

// Label pictures drawn through SDL2_ttf, each made once for its text, colours
// and size and kept while it is drawn; one not drawn for kKeepFrames frames
// is dropped, so changing texts (counters, timers) do not pile up.
class LabelTextures {
public:
    static constexpr std::int64_t kKeepFrames = 120;

    LabelTextures(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

    // Null texture for empty text or when the font or SDL fails.
    LabelTexture Get(const std::vector<TextRun>& runs, int pixelSize);
    // Ends a drawn frame: drops the pictures left unused too long.
    void EndFrame();
    int Kept() const { return static_cast<int>(labels_.size()); }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };
    Entry Make(const std::vector<TextRun>& runs, int pixelSize) const;

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::unordered_map<std::string, Entry> labels_;
    std::string key_;  // the last label's key, its buffer kept from frame to frame
    std::int64_t frame_ = 0;
};

}  // namespace Engine::Desktop
