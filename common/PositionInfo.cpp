/*
 * Reads, writes, measures and hashes board positions. The two ways of reading differ on an
 * incomplete element: the constructor fills the gap with Missing, while NullableFromNode gives no
 * position at all. Save writes the same two attributes that both of them read.
 */
#include "common/PositionInfo.h"

#include <cstdlib>

#include "core/utils/CompositeFormat.h"
#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::Common {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

PositionInfo::PositionInfo(pugi::xml_node element)
    : Col(XmlUtils::GetAttrValue(element, "col", Missing)), Row(XmlUtils::GetAttrValue(element, "row", Missing)) {}

std::optional<PositionInfo> PositionInfo::NullableFromNode(pugi::xml_node element) {
    if (!element) return std::nullopt;
    PositionInfo position;
    if (!XmlUtils::TryGetAttrValue(element, "col", position.Col)) return std::nullopt;
    if (!XmlUtils::TryGetAttrValue(element, "row", position.Row)) return std::nullopt;
    return position;
}

void PositionInfo::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "col", Col);
    XmlUtils::AddAttrValue(element, "row", Row);
}

int32_t PositionInfo::DistanceTo(const PositionInfo& other) const {
    // In 64 bits: positions read as "missing" are far apart without overflow.
    const int64_t distance = std::llabs(int64_t{Col} - other.Col) + std::llabs(int64_t{Row} - other.Row);
    // Missing to column 0 alone is 2147483648, one past the int range, so it is held at
    // 2147483647.
    return distance > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                          : static_cast<int32_t>(distance);
}

int32_t PositionInfo::GetHashCode() const {
    // The mask keeps the shift within 0 to 31 for negative rows too: row 0 shifts by 16, row -1 by
    // 15, row 16 by 0.
    const uint32_t shift = (static_cast<uint32_t>(Row) + 16u) & 31u;
    return static_cast<int32_t>(static_cast<uint32_t>(Col) << shift);
}

std::string PositionInfo::ToString() const { return Quenzal::Utils::Format("{0} ({1}, {2})", "PositionInfo", Col, Row); }

}  // namespace Velmoran::State::Common
