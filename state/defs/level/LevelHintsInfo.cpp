/*
 * Overlays the attributes of a hints element on the record it is called on, so for most fields the
 * outcome depends on what the record held before.
 */
#include "state/defs/level/LevelHintsInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

LevelHintsInfo& LevelHintsInfo::Load(pugi::xml_node element) {
    HintDelay = XmlUtils::GetAttrValue(element, "hint_delay", HintDelay);
    HintDuration = XmlUtils::GetAttrValue(element, "hint_duration", HintDuration);
    HintRepeat = XmlUtils::GetAttrValue(element, "hint_repeat", HintRepeat);
    ShowHintFinger = XmlUtils::GetAttrValue(element, "show_hint_finger", ShowHintFinger);
    MovesBetweenDirectionsShow =
        XmlUtils::GetAttrValue(element, "moves_between_directions_show", MovesBetweenDirectionsShow);
    // The fallback is a literal true here: passing the member, as the lines above do, would leave
    // the arrows off in a new record whose element omits the attribute.
    ShowSpawnArrows = XmlUtils::GetAttrValue(element, "show_spawn_arrows", true);
    ShowDestinationArrows = XmlUtils::GetAttrValue(element, "show_destination_arrows", true);
    return *this;
}

}  // namespace Velmoran::State
