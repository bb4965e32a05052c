/*
 * Loads an offer variant with the current product and durations as fallbacks, so a fresh record
 * starts from one-hour intervals.
 */
#include "state/defs/economy/UnlimitedLivesInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

// Default-built and const: one-hour intervals and no product, and Load cannot be called on it.
const UnlimitedLivesInfo UnlimitedLivesInfo::Empty{};

UnlimitedLivesInfo& UnlimitedLivesInfo::Load(pugi::xml_node element) {
    PurchaseId = DefsXml::XmlUtils::GetAttrValue(element, "purchase_id", PurchaseId);
    ForceShowInterval = DefsXml::LoadChild(element, "force_show_interval", ForceShowInterval);
    OfferDurationInterval = DefsXml::LoadChild(element, "offer_duration_interval", OfferDurationInterval);
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
