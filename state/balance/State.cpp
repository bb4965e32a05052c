#include "state/balance/State.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::Balance {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    StartBalanceApplied = XmlUtils::GetAttrValue(node, "start_balance_applied", false);
    SoftCurrency = XmlUtils::GetAttrValue(node, "softCurrency", 0);
    HardCurrency = XmlUtils::GetAttrValue(node, "hardCurrency", 0);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "start_balance_applied", StartBalanceApplied);
    XmlUtils::AddAttrValue(elem, "softCurrency", SoftCurrency);
    XmlUtils::AddAttrValue(elem, "hardCurrency", HardCurrency);
}

}  // namespace Velmoran::State::Balance
