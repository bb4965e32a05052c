/*
 * Fills one card of the triple offer and refuses a card without a rewards child, whether it is
 * free or sold.
 */
#include "state/defs/economy/OfferElement.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

OfferElement& OfferElement::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    IsFree = XmlUtils::GetAttrValue(element, "is_free", IsFree);
    OldPrice = XmlUtils::GetAttrValue(element, "old_price", "");
    PurchaseId = XmlUtils::GetAttrValue(element, "purchase_id", "");
    const pugi::xml_node rewards = XmlUtils::SelectSingleNode(element, "rewards");
    // Only a missing element throws, and the message names the card by the id from its
    // constructor.
    if (!rewards) throw DefsXml::XmlError("Defs. Triple offer element '" + Id + "' has no rewards");
    Rewards.Load(rewards);
    return *this;
}

}  // namespace Velmoran::State
