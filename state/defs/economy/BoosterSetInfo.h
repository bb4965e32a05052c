#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/common/BoosterName.h"

namespace Velmoran::State {

// A pack of one booster sold for gold (element "booster_set" of "boosters").
struct BoosterSetInfo {
    std::string Id;
    BoosterName Booster = BoosterName::WITCH_HAT;  // "booster", by name in any case

    BoosterSetInfo() = default;
    explicit BoosterSetInfo(std::string id) : Id(std::move(id)) {}

    BoosterSetInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
