#include "state/locale/LocaleState.h"

#include "core/xml/XmlAttributes.h"

namespace Quenzal::State::Locale {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

LocaleState& LocaleState::Load(XmlUtils::XmlElement node) {
    Crc32 = XmlUtils::GetAttrValue(node, "crc32", std::uint32_t{0});
    Client = XmlUtils::GetAttrValue(node, "client", std::int32_t{0});
    return *this;
}

void LocaleState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "crc32", Crc32);
    XmlUtils::AddAttrValue(elem, "client", Client);
}

}  // namespace Quenzal::State::Locale
