/*
 * Converts the offer's state to and from its XML element: two timer children, one child per card
 * mark, and two flags. Load works over the values the object already holds and returns the object,
 * so the controller can fill a fresh one and assign it in a single expression.
 */
#include "state/trippleoffer/TrippleOfferState.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::OfferState {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::State::Common::OffTimer;

namespace {

constexpr const char* kRecord = "OfferState.Offer";
// The limit is passed in seconds while the span gives milliseconds, so 90500 would become 90. It
// has to be generous because closing the window stores a start time that is still ahead.
const std::int64_t kAheadSeconds = kLongestSavedSpan.MsLong() / 1000;

void LoadTimer(XmlUtils::XmlElement node, const char* name, OffTimer& timer) {
    const XmlUtils::XmlElement child = XmlUtils::SelectSingleNode(node, name);
    if (!child) return;
    timer.StartTime = ReadSavedTime(child, "start_time", timer.StartTime, kRecord, kAheadSeconds);
    timer.DeltaTime = ReadSavedAttr(child, "delta_time", timer.DeltaTime, kRecord);
}

}  // namespace

// Marks are added to the map without clearing it first, so a reused object would keep marks the
// element does not have.
Offer& Offer::Load(XmlUtils::XmlElement node) {
    LoadTimer(node, "active_time", ActiveTime);
    LoadTimer(node, "force_show_time", ForceShowTimer);
    XmlUtils::ForEachSavedEntry(node, "elements_is_bought", kRecord,
                                [&](const std::string& id, XmlUtils::XmlElement mark) {
                                    PurchasedItemsDict[id] = ReadSavedAttr(mark, "value", false, kRecord);
                                });
    IsShown = ReadSavedAttr(node, "is_shown", IsShown, kRecord);
    AlreadyForceShown = ReadSavedAttr(node, "already_force_shown", AlreadyForceShown, kRecord);
    return *this;
}

void Offer::Save(XmlUtils::XmlElement elem) const {
    ActiveTime.Save(elem.append_child("active_time"));
    ForceShowTimer.Save(elem.append_child("force_show_time"));
    // False marks are written too, so a card bought in an earlier cycle keeps its entry.
    for (const auto& [id, bought] : PurchasedItemsDict) {
        XmlUtils::XmlElement mark = elem.append_child("elements_is_bought");
        XmlUtils::AddAttrValue(mark, "id", id);
        XmlUtils::AddAttrValue(mark, "value", bought);
    }
    XmlUtils::AddAttrValue(elem, "is_shown", IsShown);
    XmlUtils::AddAttrValue(elem, "already_force_shown", AlreadyForceShown);
}

}  // namespace Velmoran::State::OfferState
