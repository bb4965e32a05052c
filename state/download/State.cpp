#include "state/download/State.h"

#include "core/xml/XmlAttributes.h"

namespace Quenzal::State::Download {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

State& State::Load(pugi::xml_node node) {
    IsResolved = XmlUtils::GetAttrValue(node, "is_resolved", false);
    return *this;
}

void State::Save(pugi::xml_node elem) const { XmlUtils::AddAttrValue(elem, "is_resolved", IsResolved); }

}  // namespace Quenzal::State::Download
