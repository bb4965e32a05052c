#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Vector.h"
#include "platform/render/Rect.h"

namespace Engine {

struct SpriteInfo {
    std::string name{};
    Vec2 pixelSize{};
    float pixelsPerUnit = 100;
    // Where it lies in its texture, in texture pixels (a sheet or atlas); a
    // sprite that is its whole texture leaves it unset.
    std::optional<Rect> textureRect{};
    Vec2 WorldSize() const { return pixelSize * (1 / pixelsPerUnit); }
    Rect TextureRect() const { return textureRect.value_or(Rect{0, 0, pixelSize.x, pixelSize.y}); }
};

// The sprites the game may show, by name, with their sizes: filled from the
// content (and by tests); the window backend loads the pictures by the same
// names. A name that is not known is logged once and then answered quietly.
class SpriteCatalog {
public:
    void Register(SpriteInfo sprite);
    // Null for an empty name; null and one logged error per unknown name.
    const SpriteInfo* Find(const std::string& name);
    bool Contains(const std::string& name) const { return sprites_.contains(name); }
    // Counts the registrations (from 1), so holders of looked-up sizes know when to look again.
    std::uint64_t Generation() const { return generation_; }

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::set<std::string, std::less<>> reported_;
    std::uint64_t generation_ = 1;
};

}  // namespace Engine

// The running engine's catalogue.
namespace Engine::Sprites {
void Register(SpriteInfo sprite);
const SpriteInfo* Find(const std::string& name);
std::uint64_t Generation();
}  // namespace Engine::Sprites
