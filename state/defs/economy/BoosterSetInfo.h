#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "common/BoosterName.h"
#include "common/PriceInfo.h"

namespace Velmoran::State {

// A pack of one booster sold for gold (element "booster_set" of "boosters").
struct BoosterSetInfo {
    std::string Id;
    BoosterName Booster = BoosterName::WITCH_HAT;  // "booster", by name in any case
    int Count = 0;                                 // "count"
    Common::PriceInfo Price;                       // child "price"

    BoosterSetInfo() = default;
    explicit BoosterSetInfo(std::string id) : Id(std::move(id)) {}

    BoosterSetInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
