#include "state/defs/services/WitchCinemaInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

const WitchCinemaInfo WitchCinemaInfo::Empty{};

WitchCinemaInfo& WitchCinemaInfo::Load(pugi::xml_node element) {
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
