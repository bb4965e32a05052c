#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// The daily offer (element "daily_offer").
struct DailyOfferDefs {

    DailyOfferDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
