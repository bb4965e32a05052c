/*
 * Fills a booster pack from its element, except for the id, which the constructor sets. Without a
 * booster attribute the pack is of WITCH_HAT.
 */
#include "state/defs/economy/BoosterSetInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

BoosterSetInfo& BoosterSetInfo::Load(pugi::xml_node element) {
    Booster = DefsXml::XmlUtils::GetAttrValue(element, "booster", BoosterName::WITCH_HAT);
    Count = DefsXml::XmlUtils::GetAttrValue(element, "count", Count);
    Price = DefsXml::LoadChild<Common::PriceInfo>(element, "price");
    return *this;
}

}  // namespace Velmoran::State
