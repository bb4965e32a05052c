/*
 * Reads and writes the chosen language and the table records. Load replaces both, and whatever
 * language it reads is fixed to a supported one before it is stored.
 */
#include "state/locale/State.h"

#include <string>

#include "core/utils/SystemLanguageNames.h"
#include "core/xml/SavedValues.h"
#include "core/xml/XmlAttributes.h"
#include "platform/Application.h"
#include "state/locale/Utils.h"

namespace Quenzal::State::Locale {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

namespace {

constexpr std::string_view kRecord = "Locale.State";

// A language's exact name or the number of one; otherwise the device's language.
Engine::SystemLanguage ReadLanguage(XmlUtils::XmlElement node) {
    const Engine::SystemLanguage device = Engine::Application::GetSystemLanguage();
    const std::string deviceName(Engine::SystemLanguageName(device));
    const auto text = XmlUtils::SavedValuesDetail::TextOf(node, "current_locale", deviceName, kRecord);
    if (!text) return device;
    const auto language = Quenzal::Utils::EnumParse<Engine::SystemLanguage>(*text);
    // A number can parse without belonging to a language; its name is then empty, and the value is
    // reported like an unknown name.
    if (language && !Engine::SystemLanguageName(*language).empty()) return *language;
    XmlUtils::SavedValuesDetail::Report(node, "current_locale", *text, "not a language", deviceName, kRecord);
    return device;
}

}  // namespace

State& State::Load(XmlUtils::XmlElement node) {
    CurrentLocale = Utils::FixLanguage(ReadLanguage(node));
    // Cleared first, so that a repeated load keeps no records of the previous one. Of two records
    // with the same id, the later one stays.
    LocaleStates.clear();
    XmlUtils::ForEachSavedEntry(node, "locale", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        LocaleStates.insert_or_assign(id, LocaleState{}.Load(child));
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    // Without a choice the device language is written but not stored in the state, and a later
    // load reads it like a chosen one.
    XmlUtils::AddAttrValue(elem, "current_locale", CurrentLocale.value_or(Engine::Application::GetSystemLanguage()));
    XmlUtils::SaveNodeDict(elem, "locale", LocaleStates);
}

}  // namespace Quenzal::State::Locale
