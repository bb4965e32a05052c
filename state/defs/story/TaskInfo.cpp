/*
 * Fills a story task from its XML element. Id is not read here, so it stays as the constructor set
 * it.
 */
#include "state/defs/story/TaskInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TaskInfo& TaskInfo::Load(pugi::xml_node element) {
    Reward = DefsXml::LoadChild<Common::PriceInfo>(element, "gold_reward");
    // The member serves as its own default: on a fresh task a missing attribute leaves -1, which
    // counts as costing no stars.
    ReqStars = DefsXml::XmlUtils::GetAttrValue(element, "req_stars", ReqStars);
    ShowConditions = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    CompleteConditions = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "complete_condition");
    AnimationDelay = DefsXml::XmlUtils::GetAttrValue(element, "animation_delay", AnimationDelay);
    IsTutorTask = DefsXml::XmlUtils::GetAttrValue(element, "is_tutor_task", IsTutorTask);
    DefaulCustomizationViewIndex =
        DefsXml::XmlUtils::GetAttrValue(element, "defaul_customization_view_index", DefaulCustomizationViewIndex);
    return *this;
}

}  // namespace Velmoran::State
