/*
 * Reads one tutorial step: its timing, the events that move it on or back, its options and its
 * board positions. Only "event" and the id of each option are required; the rest falls back to
 * defaults, empty texts or absent positions.
 */
#include "state/defs/tutorial/TutorialStepInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace {

// A missing child gives a null node, which ends as an empty optional, so callers need no check of
// their own.
std::optional<Common::PositionInfo> OptionalPosition(pugi::xml_node element, const char* name) {
    return Common::PositionInfo::NullableFromNode(element.child(name));
}

}  // namespace

TutorialStepInfo& TutorialStepInfo::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    Pause = XmlUtils::GetAttrValue(element, "pause", Pause);
    SpeedUp = XmlUtils::GetAttrValue(element, "speed_up", SpeedUp);
    Event = XmlUtils::GetNotEmptyStringAttr(element, "event");
    Param = XmlUtils::GetAttrValue(element, "param", "");
    RevEvent = XmlUtils::GetAttrValue(element, "rev_event", "");
    RevParam = XmlUtils::GetAttrValue(element, "rev_param", "");
    DefsXml::ForEachChild(element, "custom_option", [&](pugi::xml_node option) {
        // Two options with the same id, valued "1" and then "2", leave "2" in the map.
        CustomOptions.insert_or_assign(XmlUtils::GetNotEmptyStringAttr(option, "id"),
                                       XmlUtils::GetAttrValue(option, "value", ""));
    });
    HighlightCells = DefsXml::LoadPositions(element, "highlight_cell");
    ForcedBatTargets = DefsXml::LoadPositions(element, "forced_bat_target");
    ForcedHint = OptionalPosition(element, "forced_hint");
    LateForcedHint = OptionalPosition(element, "late_forced_hint");
    NextForcedHint = OptionalPosition(element, "next_forced_hint");
    FingerHint = OptionalPosition(element, "finger_hint");
    return *this;
}

}  // namespace Velmoran::State
