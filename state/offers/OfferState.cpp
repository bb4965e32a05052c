/*
 * Maps the offer state to XML attributes and back. Load and Save share the attribute names, so a
 * name changed on one side alone would lose that value on the next load.
 */
#include "state/offers/OfferState.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Offers {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

constexpr const char* kRecord = "Offers.OfferState";
// Milliseconds turned into whole seconds, the limit passed for both timers.
const std::int64_t kAheadSeconds = kLongestSavedSpan.MsLong() / 1000;

}  // namespace

OfferState& OfferState::Load(XmlUtils::XmlElement node) {
    // The field's current value goes in as the fallback, so what Load falls back on depends on the
    // object it is called on.
    CurId = ReadSavedAttr(node, "id", CurId, kRecord);
    IsShowed = ReadSavedAttr(node, "showed", IsShowed, kRecord);
    IsBought = ReadSavedAttr(node, "bought", IsBought, kRecord);
    WasOpenedByUser = ReadSavedAttr(node, "was_opened_by_user", WasOpenedByUser, kRecord);
    NotEnoughMoneyToBuy = ReadSavedAttr(node, "not_enough_money_to_buy", NotEnoughMoneyToBuy, kRecord);
    LoseOnLevel = ReadSavedAttr(node, "lose_on_level", LoseOnLevel, kRecord);
    ActiveTime = ReadSavedTime(node, "active_timer", ActiveTime, kRecord, kAheadSeconds);
    IntervalTimer = ReadSavedTime(node, "interval_timer", IntervalTimer, kRecord, kAheadSeconds);
    // Returning the object lets a caller fill a temporary and copy it in one expression.
    return *this;
}

void OfferState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "id", CurId);
    XmlUtils::AddAttrValue(elem, "showed", IsShowed);
    XmlUtils::AddAttrValue(elem, "bought", IsBought);
    XmlUtils::AddAttrValue(elem, "was_opened_by_user", WasOpenedByUser);
    XmlUtils::AddAttrValue(elem, "not_enough_money_to_buy", NotEnoughMoneyToBuy);
    XmlUtils::AddAttrValue(elem, "lose_on_level", LoseOnLevel);
    XmlUtils::AddAttrValue(elem, "active_timer", ActiveTime);
    XmlUtils::AddAttrValue(elem, "interval_timer", IntervalTimer);
}

}  // namespace Velmoran::State::Offers
