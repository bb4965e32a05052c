#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/SdlPtr.h"
#include "platform/render/DrawList.h"

namespace Engine::Desktop {

// The textures the frame's cameras draw into, by name, and the scratch
// picture a masked item is put together in. A texture is made when a frame
// first draws into it and dropped with the first frame that does not.
class RenderTargets {
public:
    explicit RenderTargets(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The frame's textures, each cleared, made anew when its size changed;
    // the others are dropped. A texture SDL cannot make is logged and left out.
    void Prepare(const std::vector<TextureDraw>& textures);
    // Null when the frame draws no texture of that name.
    SDL_Texture* Find(std::string_view name) const;
    // A clear picture of the window's logical size; null (logged once) when SDL cannot make one.
    SDL_Texture* Scratch();

private:
    TexturePtr Make(int width, int height, std::string_view name);

    SDL_Renderer* renderer_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    TexturePtr scratch_;
    bool failed_ = false;
};

}  // namespace Engine::Desktop
