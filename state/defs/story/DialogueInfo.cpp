#include "state/defs/story/DialogueInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

DialogueInfo& DialogueInfo::Load(pugi::xml_node element) {
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

}  // namespace Velmoran::State
