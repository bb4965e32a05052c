#include "state/chests/ChestState.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::Chests {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

ChestState& ChestState::Load(XmlUtils::XmlElement node) {
    ReceivedStars = XmlUtils::GetAttrValue(node, "chest_stars_count", 0);
    ReceivedChestsCount = XmlUtils::GetAttrValue(node, "chests_count", 0);
    return *this;
}

void ChestState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "chest_stars_count", ReceivedStars);
    XmlUtils::AddAttrValue(elem, "chests_count", ReceivedChestsCount);
}

}  // namespace Velmoran::State::Chests
