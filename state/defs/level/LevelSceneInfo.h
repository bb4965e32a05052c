#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace Velmoran::State {

// The scene a level is played in and its background templates (element
// "level_scene", keyed by its required "id").
struct LevelSceneInfo {
    std::string Id;
    std::string SceneName;                        // "scene_name"
    std::vector<std::string> BackgroundVariants;  // "variants" / each "background" / required "id"

    LevelSceneInfo() = default;
    explicit LevelSceneInfo(std::string id) : Id(std::move(id)) {}

    LevelSceneInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
