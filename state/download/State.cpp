/*
 * Reads and writes the record's single flag as an attribute, with false as the fallback on
 * loading, which leaves the choice still to be made.
 */
#include "state/download/State.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Quenzal::State::Download {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

State& State::Load(pugi::xml_node node) {
    IsResolved = Velmoran::State::ReadSavedAttr(node, "is_resolved", false, "Download.State");
    return *this;
}

void State::Save(pugi::xml_node elem) const { XmlUtils::AddAttrValue(elem, "is_resolved", IsResolved); }

}  // namespace Quenzal::State::Download
