#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// Switches of the level scene (element "experimental_features" of "common").
struct ExperimentalFeaturesInfo {
    bool ShowMatchExclamations = false;  // "show_match_exclamations"
    float GlintsRepeat = 5.0f;           // "glints_repeat", seconds; 0 or less: no glints

    ExperimentalFeaturesInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
