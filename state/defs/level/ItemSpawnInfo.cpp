/*
 * Reads the entries of two spawn tables: items with a weight and item blockers with a probability,
 * both with the same pair of count limits.
 */
#include "state/defs/level/ItemSpawnInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

ItemSpawnInfo& ItemSpawnInfo::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "item_id", "");
    // An entry without a weight still takes part with 1, whereas a blocker entry without a
    // probability gets 0.
    Weight = XmlUtils::GetAttrValue(element, "weight", 1.0f);
    // The fallback -1 means no limit, since limits count only above 0.
    TotalCount = XmlUtils::GetAttrValue(element, "total_count", -1);
    OneTimeCount = XmlUtils::GetAttrValue(element, "one_time_count", -1);
    return *this;
}

ItemAnomalySpawnInfo& ItemAnomalySpawnInfo::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", "");
    Probability = XmlUtils::GetAttrValue(element, "probability", 0.0f);
    TotalCount = XmlUtils::GetAttrValue(element, "total_count", -1);
    OneTimeCount = XmlUtils::GetAttrValue(element, "one_time_count", -1);
    return *this;
}

}  // namespace Velmoran::State
