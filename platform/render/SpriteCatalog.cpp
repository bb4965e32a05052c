/*
 * Stores sprites by name and hands out pointers into its map; each registration raises the
 * generation, which tells holders of copied sizes to look again.
 */
#include "platform/render/SpriteCatalog.h"

#include "platform/Debug.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

void SpriteCatalog::Register(SpriteInfo sprite) {
    auto name = sprite.name;
    // Zero would make WorldSize divide by zero, and a negative value would turn the size negative.
    if (sprite.pixelsPerUnit <= 0) sprite.pixelsPerUnit = 100;
    // A known name is overwritten in place, so pointers from an earlier Find stay valid and show
    // the new data.
    sprites_[name] = std::move(sprite);
    reported_.erase(name);
    ++generation_;
    DrawnChanges::Mark();
}

const SpriteInfo* SpriteCatalog::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    if (reported_.insert(name).second) Debug::LogError("Sprites: no sprite \"" + name + "\"");
    return nullptr;
}

}  // namespace Engine

namespace Engine::Sprites {

void Register(SpriteInfo sprite) { Runtime::Current().impl().presentation.sprites.Register(std::move(sprite)); }
const SpriteInfo* Find(const std::string& name) { return Runtime::Current().impl().presentation.sprites.Find(name); }
std::uint64_t Generation() { return Runtime::Current().impl().presentation.sprites.Generation(); }

}  // namespace Engine::Sprites
