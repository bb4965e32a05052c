/*
 * Finds a sprite's full path by its short name, through a lookup built on first use and kept in a
 * mutable field so that the const methods can fill it.
 */
#include "map/MapIconsCatalog.h"

#include <stdexcept>

namespace Velmoran::Game::Map {

namespace {

std::string NameOf(const std::string& sprite) {
    const auto slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace

void MapIconsCatalog::TryInitTaskSpritesDict() const {
    if (spritesDict_) return;
    std::map<std::string, std::string> dict;
    // Filled as a local first: a duplicate name throws before spritesDict_ is set, so the next
    // lookup builds again and throws again.
    for (const std::string& sprite : sprites_)
        if (!dict.emplace(NameOf(sprite), sprite).second)
            throw std::runtime_error("two map icons named " + NameOf(sprite));
    spritesDict_ = std::move(dict);
}

const std::string& MapIconsCatalog::GetIconById(const std::string& name) const {
    TryInitTaskSpritesDict();
    const auto found = spritesDict_->find(name);
    if (found == spritesDict_->end()) throw std::runtime_error("cant find sprite icon for task id: " + name);
    return found->second;
}

}  // namespace Velmoran::Game::Map
