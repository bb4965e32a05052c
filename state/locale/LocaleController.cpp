/*
 * Keeps the chosen language and turns keys into texts from one of two tables. PostLoad fills both,
 * and a later change of language reloads only the chosen one. Lookups go through LookupTable, and
 * a key or format that fails is logged and shown as MissingText.
 */
#include "state/locale/LocaleController.h"

#include <cmath>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "platform/Application.h"
#include "state/GameState.h"
#include "state/locale/Utils.h"

namespace Quenzal::State {

using Engine::SystemLanguage;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void LocaleController::Load(pugi::xml_node node) { state_.Load(node); }

void LocaleController::PostLoad() {
    currentLocale_.Load(Locale::Utils::FixLanguage(CurrentLocale()));
    defaultLocale_.Load(Locale::Utils::FixedSystemLanguage());
}

void LocaleController::Save(pugi::xml_node elem) { state_.Save(elem); }

SystemLanguage LocaleController::CurrentLocale() {
    // The device language is stored unfixed, so PostLoad and PercentText pass the result through
    // FixLanguage themselves.
    if (!state_.CurrentLocale) state_.CurrentLocale = Engine::Application::GetSystemLanguage();
    return *state_.CurrentLocale;
}

void LocaleController::SetCurrentLocale(SystemLanguage language) {
    const SystemLanguage fixed = Locale::Utils::FixLanguage(language);
    state_.CurrentLocale = fixed;
    currentLocale_.Load(fixed);
    // Fired after the table is loaded, so a listener that looks up its texts again gets the new
    // language.
    Events::EventManager::Fire(Events::Settings_LanguageChange{fixed});
    Owner().Save();
}

std::string LocaleController::PercentText(double share) {
    const std::string number = std::to_string(std::lround(share * 100));
    return Locale::Utils::FixLanguage(CurrentLocale()) == SystemLanguage::Russian ? number + " %" : number + "%";
}

const LocaleTable& LocaleController::LookupTable() const {
    // The choice is made for the whole table, not per key: a key missing from a chosen table with
    // texts is not sought in the other.
    return currentLocale_.Empty() ? defaultLocale_ : currentLocale_;
}

std::string LocaleController::Trans(const std::string& key) const {
    if (const std::string* text = LookupTable().Find(key)) return *text;
    Log::TraceError(LogTag::Locale, "Locale id '" + key + "' not found");
    return MissingText;
}

std::string LocaleController::TransFormat(const std::string& key, Utils::FormatArgs args) const {
    try {
        return Utils::Format(Trans(key), args);
    } catch (const Utils::FormatError& error) {
        Log::TraceErrorFormat(LogTag::Locale, "LocaleController.TransFormat({0}) Format error: {1}", key, error.what());
        return MissingText;
    }
}

}  // namespace Quenzal::State
