/*
 * Carries the star chest's two counts between memory and the attributes of its save element.
 */
#include "state/chests/ChestState.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Chests {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

ChestState& ChestState::Load(XmlUtils::XmlElement node) {
    constexpr std::string_view record = "Chests.ChestState";
    ReceivedStars = ReadSavedAttr(node, "chest_stars_count", 0, record);
    // This count numbers the rewards: with 4 read here, GetNextReward looks for the fixed reward
    // of chest 5.
    ReceivedChestsCount = ReadSavedAttr(node, "chests_count", 0, record);
    return *this;
}

void ChestState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "chest_stars_count", ReceivedStars);
    XmlUtils::AddAttrValue(elem, "chests_count", ReceivedChestsCount);
}

}  // namespace Velmoran::State::Chests
