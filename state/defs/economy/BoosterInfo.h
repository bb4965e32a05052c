#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace Velmoran::State {

// A booster (element "booster" of "boosters", keyed by its lower-case name).
struct BoosterInfo {
    std::string Name;

    BoosterInfo() = default;
    explicit BoosterInfo(std::string id) : Name(std::move(id)) {}

    BoosterInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
