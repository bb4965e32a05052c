/*
 * Fills the level scene's switches from attributes alone, so an element that has neither gives no
 * match exclamations and a glint interval of 5 seconds.
 */
#include "state/defs/common/ExperimentalFeaturesInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

ExperimentalFeaturesInfo& ExperimentalFeaturesInfo::Load(pugi::xml_node element) {
    ShowMatchExclamations = XmlUtils::GetAttrValue(element, "show_match_exclamations", false);
    GlintsRepeat = XmlUtils::GetAttrValue(element, "glints_repeat", 5.0f);
    return *this;
}

}  // namespace Velmoran::State
