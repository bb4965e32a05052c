#include "state/defs/tutorial/TutorialInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TutorialInfo& TutorialInfo::Load(pugi::xml_node element) {
    LevelId = DefsXml::XmlUtils::GetAttrValue(element, "level_id", "");
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

}  // namespace Velmoran::State
