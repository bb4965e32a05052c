#pragma once
#include <optional>

#include "core/xml/XmlDicts.h"
#include "platform/SystemLanguage.h"
#include "state/locale/LocaleState.h"

namespace Quenzal::State::Locale {

// What the locale controller keeps in the save: the chosen language and the
// stored table records, by language name.
struct State {
    // Absent until loaded, chosen or first read.
    std::optional<Engine::SystemLanguage> CurrentLocale;
    ::Quenzal::Utils::XmlUtils::XmlDict<LocaleState> LocaleStates;

    // "current_locale" (a language name, exactly, or its number; the device
    // language when missing, or when unknown with a logged error), fixed to
    // a supported language; one child "locale" per table record, keyed by
    // "id". A record without an id is dropped with a logged error.
    State& Load(::Quenzal::Utils::XmlUtils::XmlElement node);
    // The language by name (the device language's while none is chosen),
    // then the records.
    void Save(::Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Quenzal::State::Locale
