#include "state/defs/level/LevelProgress.h"

#include <string_view>

#include "core/xml/SavedValues.h"
#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

LevelState ReadState(pugi::xml_node element) {
    std::string text;
    XmlUtils::TryGetAttrValue(element, "state", text);
    if (text == "BRONZE" || text == "SILVER" || text == "GOLD") return LevelState::COMPLETED;
    if (auto state = Quenzal::Utils::EnumFromName<LevelState>(text)) return *state;
    DefsXml::ThrowBadValue(element, "state", "LevelState");
}

}  // namespace

LevelProgress& LevelProgress::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", "");
    State = ReadState(element);
    Attempts = XmlUtils::ReadSavedInt(element, "play_attempts", 0, XmlUtils::kSavedCount, "LevelProgress");
    return *this;
}

void LevelProgress::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "id", Id);
    XmlUtils::AddAttrValue(element, "state", State);
    XmlUtils::AddAttrValue(element, "play_attempts", Attempts);
}

}  // namespace Velmoran::State
