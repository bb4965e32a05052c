#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "common/PriceInfo.h"
#include "common/TimeDelta.h"

namespace Velmoran::State {

// A booster (element "booster" of "boosters", keyed by its lower-case name).
struct BoosterInfo {
    std::string Name;
    // "start_count": given when the booster opens; a negative value gives none.
    int StartCount = -1;
    // Child "start_unlimited_time" ("time" in ms): unlimited use granted when it opens.
    Quenzal::State::Common::TimeDelta StartUnlimitedTime;
    Common::PriceInfo Price;  // child "price": the price of one booster

    BoosterInfo() = default;
    explicit BoosterInfo(std::string id) : Name(std::move(id)) {}

    BoosterInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
