#pragma once
#include <memory>

namespace Engine::Desktop {

// The SDL video, event, font and image libraries, started for as long as this
// object lives. Everything drawn on the desktop needs one, made before and
// ended after the windows and textures.
class SdlVideo {
public:
    // Null, with the reason logged, when there is no display to open.
    static std::unique_ptr<SdlVideo> Open();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

private:
    SdlVideo() = default;
};

}  // namespace Engine::Desktop
