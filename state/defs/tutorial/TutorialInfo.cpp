/*
 * Reads a tutorial with its condition, ordered steps and blockers; Id and Index come from the
 * constructor.
 */
#include "state/defs/tutorial/TutorialInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TutorialInfo& TutorialInfo::Load(pugi::xml_node element) {
    LevelId = DefsXml::XmlUtils::GetAttrValue(element, "level_id", "");
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    Depend = DefsXml::XmlUtils::GetAttrValue(element, "depend", "");
    Steps.clear();
    DefsXml::ForEachChild(element, "step", [&](pugi::xml_node step) {
        // The size is read before the push, so the first step gets index 0 and the third index 2.
        Steps.push_back(std::move(TutorialStepInfo(static_cast<int>(Steps.size())).Load(step)));
    });
    Blockers = DefsXml::LoadIds(element, "blocker");
    return *this;
}

}  // namespace Velmoran::State
