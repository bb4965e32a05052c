#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// The fortune wheel (element "fortune_wheel" of "common").
struct FortuneWheelInfo {

    FortuneWheelInfo& Load(pugi::xml_node element);
    static FortuneWheelInfo FromNode(pugi::xml_node element) { return FortuneWheelInfo{}.Load(element); }
};

}  // namespace Velmoran::State
