#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace Velmoran::State {

// A story episode with its reward (element "episode" of "episodes_rewards").
struct EpisodesDefs {
    std::string ID;

    EpisodesDefs() = default;
    explicit EpisodesDefs(std::string id) : ID(std::move(id)) {}

    EpisodesDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
