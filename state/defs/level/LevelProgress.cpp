/*
 * Reads and writes the saved progress of one level. Load and Save share three attribute names, so
 * a rename has to be made in both. An old medal state is converted on reading and goes out as
 * COMPLETED at the next save.
 */
#include "state/defs/level/LevelProgress.h"

#include <string_view>

#include "core/xml/SavedValues.h"
#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

constexpr std::string_view kRecord = "LevelProgress";

// The legacy medal names read as completed; an unknown name is the new record's DISABLED.
LevelState ReadState(pugi::xml_node element) {
    const std::string_view text = element.attribute("state").value();
    // This has to come before the enum read, because the medal names are not among the LevelState
    // names.
    if (text == "BRONZE" || text == "SILVER" || text == "GOLD") return LevelState::COMPLETED;
    return XmlUtils::ReadSavedEnum(element, "state", LevelState::DISABLED, kRecord);
}

}  // namespace

LevelProgress& LevelProgress::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", "");
    State = ReadState(element);
    Attempts = XmlUtils::ReadSavedInt(element, "play_attempts", 0, XmlUtils::kSavedCount, kRecord);
    return *this;
}

void LevelProgress::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "id", Id);
    XmlUtils::AddAttrValue(element, "state", State);
    XmlUtils::AddAttrValue(element, "play_attempts", Attempts);
}

}  // namespace Velmoran::State
