#include "state/lives/State.h"

#include "core/xml/XmlAttributes.h"

namespace Quenzal::State::Lives {

namespace XmlUtils = Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    LiveTimer.Load(node);
    Lives = XmlUtils::GetAttrValue(node, "lives", Lives);
    IsUnlimited = XmlUtils::GetAttrValue(node, "unlimited", IsUnlimited);
    if (XmlUtils::XmlElement unlimited = node.child("unlimited")) UnlimitedTimer.Load(unlimited);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    LiveTimer.Save(elem);
    XmlUtils::AddAttrValue(elem, "lives", Lives);
    XmlUtils::AddAttrValue(elem, "unlimited", IsUnlimited);
    UnlimitedTimer.Save(elem.append_child("unlimited"));
}

}  // namespace Quenzal::State::Lives
