/*
 * Keeps one attribute, "user_id", in the save; empty text is the fallback, so a load replaces the
 * id held before.
 */
#include "state/social/State.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/SavedValues.h"

namespace Quenzal::State::Social {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

State& State::Load(pugi::xml_node node) {
    FacebookId = XmlUtils::ReadSavedText(node, "user_id", std::string(), "Social.State");
    return *this;
}

void State::Save(pugi::xml_node elem) const { XmlUtils::AddAttrValue(elem, "user_id", FacebookId); }

}  // namespace Quenzal::State::Social
