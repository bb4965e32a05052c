/*
 * Fills a store product from its element; type and price stay text, and the name is left to the
 * constructor.
 */
#include "state/defs/economy/PurchaseInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

PurchaseInfo& PurchaseInfo::Load(pugi::xml_node element) {
    Type = DefsXml::XmlUtils::GetAttrValue(element, "type", "");
    Price = DefsXml::XmlUtils::GetAttrValue(element, "price", "");
    RewardPack = DefsXml::LoadChild<RewardPackItemInfo>(element, "rewards");
    return *this;
}

}  // namespace Velmoran::State
