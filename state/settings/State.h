#pragma once
#include <string>

#include "core/xml/XmlRecords.h"

namespace Quenzal::State::Settings {

// The player's switches. Music and sounds are mirrored in the preference
// store (1 on, 0 off), which wins over the save; a new record takes them from
// there, so a fresh install starts with music and sounds off and tutorials on.
struct State {
    inline static const std::string MusicOnPrefName = "Settings_MusicOn_Pref";
    inline static const std::string SoundsOnPrefName = "Settings_SoundsOn_Pref";

    State();

    bool MusicOn;
    bool SoundsOn;
    bool TutorialsOn = true;

    // The preference read as non-zero; `def` when it is absent.
    static bool GetBoolFromPreferences(const std::string& key, bool def);
    // Stores 1 or 0 and writes the preference store.
    static void SetBoolToPreferences(const std::string& key, bool value);

    // Music and sounds from the preferences, falling back on the attributes
    // "music" and "sounds" and then on the current values; tutorials from
    // "tutorials" (default: the current value).
    State& Load(::Quenzal::Utils::XmlUtils::XmlElement node);
    // The three attributes ("True"/"False").
    void Save(::Quenzal::Utils::XmlUtils::XmlElement elem) const;
    // Both preferences, the store written after each.
    void SavePreferences() const;
};

}  // namespace Quenzal::State::Settings
