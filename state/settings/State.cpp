/*
 * Holds three switches, two of which also live in the preference store. Construction takes music
 * and sounds from that store, and Load lets a stored preference override the save's attribute.
 * Save and SavePreferences write to separate places, so a caller that wants both places current
 * has to call both.
 */
#include "state/settings/State.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"
#include "platform/Prefs.h"

namespace Quenzal::State::Settings {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

State::State()
    : MusicOn(GetBoolFromPreferences(MusicOnPrefName, false)),
      SoundsOn(GetBoolFromPreferences(SoundsOnPrefName, false)) {}

bool State::GetBoolFromPreferences(const std::string& key, bool def) {
    return Engine::Prefs::GetInt(key, def ? 1 : 0) != 0;
}

void State::SetBoolToPreferences(const std::string& key, bool value) {
    // Written once with the game state's save, after every preference is set.
    Engine::Prefs::SetInt(key, value ? 1 : 0);
}

State& State::Load(XmlUtils::XmlElement node) {
    using Velmoran::State::ReadSavedAttr;
    constexpr std::string_view record = "Settings.State";
    // The attribute is read first but serves only as the default: with a stored 0 and "music" true
    // in the save, GetInt returns 0 and music ends up off.
    MusicOn = GetBoolFromPreferences(MusicOnPrefName, ReadSavedAttr(node, "music", MusicOn, record));
    SoundsOn = GetBoolFromPreferences(SoundsOnPrefName, ReadSavedAttr(node, "sounds", SoundsOn, record));
    TutorialsOn = ReadSavedAttr(node, "tutorials", TutorialsOn, record);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "music", MusicOn);
    XmlUtils::AddAttrValue(elem, "sounds", SoundsOn);
    XmlUtils::AddAttrValue(elem, "tutorials", TutorialsOn);
}

void State::SavePreferences() const {
    SetBoolToPreferences(MusicOnPrefName, MusicOn);
    SetBoolToPreferences(SoundsOnPrefName, SoundsOn);
}

}  // namespace Quenzal::State::Settings
