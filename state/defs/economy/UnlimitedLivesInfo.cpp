#include "state/defs/economy/UnlimitedLivesInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

const UnlimitedLivesInfo UnlimitedLivesInfo::Empty{};

UnlimitedLivesInfo& UnlimitedLivesInfo::Load(pugi::xml_node element) {
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
