/*
 * Reads and writes the offer's pack index and bought mark as two attributes; the fields' current
 * values serve as the defaults when loading.
 */
#include "state/dailyoffer/DailyOfferState.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Offers {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {
constexpr const char* kRecord = "Offers.DailyOfferState";
}  // namespace

DailyOfferState& DailyOfferState::Load(XmlUtils::XmlElement node) {
    // The number of packs is not known here, so an index outside the list is left for
    // GetCurOfferReward to correct.
    CurOfferIndex = ReadSavedAttr(node, "cur_offer_index", CurOfferIndex, kRecord);
    AlreadyBoughtOnDay = ReadSavedAttr(node, "already_bought_on_Day", AlreadyBoughtOnDay, kRecord);
    return *this;
}

void DailyOfferState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "cur_offer_index", CurOfferIndex);
    XmlUtils::AddAttrValue(elem, "already_bought_on_Day", AlreadyBoughtOnDay);
}

}  // namespace Velmoran::State::Offers
