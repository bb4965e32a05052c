/*
 * Carries a single counter between the save and memory; Load and Save must name the attribute
 * alike, or the count comes back as 0.
 */
#include "state/rewards/RewardState.h"

#include "state/SavedAttr.h"

namespace Velmoran::State::Rewards {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

RewardState& RewardState::Load(XmlUtils::XmlElement node) {
    ReceivedWitchCinemaAdViews = ReadSavedAttr(node, "received_witch_cinema_ad_views", 0, "RewardState");
    return *this;
}

void RewardState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "received_witch_cinema_ad_views", ReceivedWitchCinemaAdViews);
}

}  // namespace Velmoran::State::Rewards
