/*
 * Overlays the ads element on the current settings: each field serves as its own fallback, so a
 * partial element changes only what it names.
 */
#include "state/defs/services/AdsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace {

using Quenzal::State::Common::TimeDelta;

// The child's "time", else the span as it is.
TimeDelta ChildSpan(pugi::xml_node element, std::string_view name, TimeDelta span) {
    // Two things can be absent: without the child the span is returned as it is, and without its
    // "time" the span is the default.
    pugi::xml_node child = DefsXml::XmlUtils::SelectSingleNode(element, name);
    return child ? DefsXml::XmlUtils::GetAttrValue(child, "time", span) : span;
}

}  // namespace

AdsInfo& AdsInfo::Load(pugi::xml_node element) {
    TimeBetweenAdCommon = ChildSpan(element, "between_ad_common", TimeBetweenAdCommon);
    // For example, a "time" of 60000 makes this cooldown one minute, while the common one keeps
    // its five minutes if its child is absent.
    TimeBetweenAdMoves = ChildSpan(element, "between_ad_moves", TimeBetweenAdMoves);
    ActiveOnLevelId = DefsXml::XmlUtils::GetAttrValue(element, "active_on_level_id", ActiveOnLevelId);
    IsDisabled = DefsXml::XmlUtils::GetAttrValue(element, "is_disabled", IsDisabled);
    return *this;
}

}  // namespace Velmoran::State
