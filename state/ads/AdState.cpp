/*
 * Converts the ads state to and from its save element, two plain attributes and one child element
 * for each cooldown timer. Load and Save must agree on every name, which is why the timer names
 * are shared constants.
 */
#include "state/ads/AdState.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"
#include "core/xml/XmlChildren.h"

namespace Velmoran::State::Ad {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

constexpr const char* COMMON_TIMER = "common_ads_timer";
constexpr const char* MOVES_TIMER = "moves_ads_timer";

void LoadTimer(XmlUtils::XmlElement node, const char* name, RewardAdInfo& timer) {
    // With no such child the timer is left untouched and keeps its initial values.
    if (XmlUtils::XmlElement child = XmlUtils::SelectSingleNode(node, name)) timer.Load(child);
}

}  // namespace

AdState& AdState::Load(XmlUtils::XmlElement node) {
    ConsentSent = ReadSavedAttr(node, "consent_sent", false, "AdState");
    LoadTimer(node, COMMON_TIMER, CommonTimer);
    LoadTimer(node, MOVES_TIMER, MovesTimer);
    OfferwallRewardedCredits = ReadSavedAttr(node, "offerwall_rewarded_credits", 0, "AdState");
    // Returning the record lets AdController load and assign a temporary in one expression.
    return *this;
}

void AdState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "consent_sent", ConsentSent);
    CommonTimer.Save(elem.append_child(COMMON_TIMER));
    MovesTimer.Save(elem.append_child(MOVES_TIMER));
    XmlUtils::AddAttrValue(elem, "offerwall_rewarded_credits", OfferwallRewardedCredits);
}

}  // namespace Velmoran::State::Ad
