/*
 * Reads the product and its packs, which sit one level deeper, under rewards_packs; their document
 * order is the rotation order.
 */
#include "state/defs/economy/DailyOfferDefs.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

DailyOfferDefs& DailyOfferDefs::Load(pugi::xml_node element) {
    PurchaseId = DefsXml::XmlUtils::GetAttrValue(element, "purchase_id", "");
    Rewards = DefsXml::LoadList<RewardPackItemInfo>(element, "rewards_packs", "rewards");
    return *this;
}

}  // namespace Velmoran::State
