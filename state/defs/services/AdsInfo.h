#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// The rewarded-video settings (element "ads").
struct AdsInfo {

    AdsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
