/*
 * Reads and writes one table record as two numeric attributes.
 */
#include "state/locale/LocaleState.h"

#include <climits>

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Quenzal::State::Locale {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

LocaleState& LocaleState::Load(XmlUtils::XmlElement node) {
    using Velmoran::State::ReadSavedInt;
    constexpr std::string_view record = "LocaleState";
    // Read as 64 bits because the upper half of the unsigned range does not fit a 32-bit int; the
    // range limit keeps the cast from changing the value.
    Crc32 = static_cast<std::uint32_t>(ReadSavedInt(node, "crc32", std::int64_t{0}, {0, UINT32_MAX}, record));
    Client = ReadSavedInt(node, "client", 0, {INT_MIN, INT_MAX}, record);
    return *this;
}

void LocaleState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "crc32", Crc32);
    XmlUtils::AddAttrValue(elem, "client", Client);
}

}  // namespace Quenzal::State::Locale
