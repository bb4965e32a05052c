#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmoran::Game::Map {

// The map's named pictures (the tasks' icons and their variants), looked
// up by the sprite's name without its folder: "map/tasks/fix_house" is
// found as "fix_house".
class MapIconsCatalog {
public:
    MapIconsCatalog() = default;
    explicit MapIconsCatalog(std::vector<std::string> sprites) : sprites_(std::move(sprites)) {}

    // Builds the lookup once; two sprites of one name raise std::runtime_error.
    void TryInitTaskSpritesDict() const;
    // A name not in the catalogue raises std::runtime_error.
    const std::string& GetIconById(const std::string& name) const;

private:
    std::vector<std::string> sprites_;
    mutable std::optional<std::map<std::string, std::string>> spritesDict_;
};

}  // namespace Velmoran::Game::Map
