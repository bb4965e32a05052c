#pragma once
#include <cstdint>

#include "core/xml/XmlRecords.h"

namespace Quenzal::State::Locale {

// A record about one stored text table: its CRC-32 and the unique client
// version of the build that stored it. The game makes none; those found in a
// save are kept and written back unchanged.
struct LocaleState {
    std::uint32_t Crc32 = 0;
    std::int32_t Client = 0;

    // "crc32" and "client", any value of their types; 0 when missing or
    // unreadable, the latter logged.
    LocaleState& Load(::Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(::Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Quenzal::State::Locale
