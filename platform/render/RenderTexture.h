#pragma once
#include <string>
#include "platform/render/DrawnChanges.h"

namespace Engine {

// A texture a camera draws into, known to cameras and materials by its
// unique name. Whoever creates one owns it and releases it (a released
// texture keeps its name, so holders can still tell it apart).
class RenderTexture {
public:
    enum class Format { ARGB32 };

    RenderTexture(int width, int height, int depthBits, Format format);
    // Cameras drawing into it draw nothing once it is gone.
    ~RenderTexture() { DrawnChanges::Mark(); }
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    Format ColorFormat() const { return format_; }
    bool IsReleased() const { return released_; }
    void Release() { DrawnChanges::Set(released_, true); }

private:
    std::string name_;
    int width_, height_, depthBits_;
    Format format_;
    bool released_ = false;
};

}  // namespace Engine
