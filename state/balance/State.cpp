/*
 * Moves the two currencies and the start-balance flag between memory and the attributes of one
 * save element.
 */
#include "state/balance/State.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Balance {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    constexpr std::string_view record = "Balance.State";
    // The name must match the one in Save: read as false, this flag makes ApplyStartBalance add
    // the start balance on top of the loaded currency.
    StartBalanceApplied = ReadSavedAttr(node, "start_balance_applied", false, record);
    SoftCurrency = ReadSavedAttr(node, "softCurrency", 0, record);
    HardCurrency = ReadSavedAttr(node, "hardCurrency", 0, record);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "start_balance_applied", StartBalanceApplied);
    XmlUtils::AddAttrValue(elem, "softCurrency", SoftCurrency);
    XmlUtils::AddAttrValue(elem, "hardCurrency", HardCurrency);
}

}  // namespace Velmoran::State::Balance
