/*
 * Fills a booster from its element and leaves the name to the constructor. A missing start_count
 * keeps the current value, -1 in a fresh record.
 */
#include "state/defs/economy/BoosterInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

BoosterInfo& BoosterInfo::Load(pugi::xml_node element) {
    StartCount = DefsXml::XmlUtils::GetAttrValue(element, "start_count", StartCount);
    StartUnlimitedTime = DefsXml::LoadChild<Quenzal::State::Common::TimeDelta>(element, "start_unlimited_time");
    Price = DefsXml::LoadChild<Common::PriceInfo>(element, "price");
    return *this;
}

}  // namespace Velmoran::State
