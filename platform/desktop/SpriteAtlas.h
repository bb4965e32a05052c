#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/PlaceholderArt.h"
#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// Where a sprite's picture lies: a texture and the rectangle in it.
struct AtlasSprite {
    SDL_Texture* texture;
    SDL_Rect source;
    // The part of `source` that can show: the texels that are not wholly
    // clear and the ring around them that filtering blends in. Drawing only
    // that part gives the same picture for fewer pixels. Empty for a clear picture.
    SDL_Rect shown;
};

// The sprites' pictures, packed into a few large textures so that a frame
// of many sprites switches textures seldom. Each picture is made by the
// placeholder art once and kept: a look's own picture (see PlaceholderArt)
// once for all the sprites that show it, placed ahead of its first draw when
// the game has time (PlaceAhead); any other on the sprite's first draw.
class SpriteAtlas {
public:
    static constexpr int kPageSize = 2048;
    // Each picture sits in a cell with a clear border, so filtering never
    // bleeds a neighbour into it.
    static constexpr int kCell = PlaceholderArt::kSize + 4;
    static constexpr int kCellsPerRow = kPageSize / kCell;

    SpriteAtlas(SDL_Renderer* renderer, TTF_Font* nameFont) : renderer_(renderer), art_(nameFont) {}

    // The looks the pictures are made from; given before the first draw.
    void UseLooks(PlaceholderLooks looks);
    // None only when SDL cannot make the picture.
    std::optional<AtlasSprite> Get(std::string_view name);
    // Places the next look's picture that is painted and not placed yet;
    // false when there is none (all placed, or the next still being painted).
    bool PlaceAhead();
    // How many sprite names have been drawn (each made once).
    int Made() const { return static_cast<int>(sprites_.size()); }

private:
    // `name` tells in a failure's log whose picture it is.
    std::optional<AtlasSprite> Add(const SurfacePtr& picture, std::string_view name);
    std::optional<AtlasSprite> Look(std::size_t index, std::string_view name);

    SDL_Renderer* renderer_;
    PlaceholderArt art_;
    std::vector<TexturePtr> pages_;
    int used_ = 0;  // cells filled on the last page
    std::map<std::string, std::optional<AtlasSprite>, std::less<>> sprites_;
    std::map<std::size_t, std::optional<AtlasSprite>> looks_;  // by look index, once placed
    std::size_t ahead_ = 0;  // the first look PlaceAhead has not placed
};

}  // namespace Engine::Desktop
