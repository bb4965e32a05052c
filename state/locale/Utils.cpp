/*
 * Reduces a device language to one the game has by a lookup in a fixed list, then a two-way
 * fallback.
 */
#include "state/locale/Utils.h"

#include <algorithm>
#include <array>

#include "platform/Application.h"

namespace Quenzal::State::Locale::Utils {

using Engine::SystemLanguage;

std::span<const SystemLanguage> SupportedLanguages() {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::array languages = {SystemLanguage::English, SystemLanguage::Russian};
    return languages;
}

SystemLanguage FixLanguage(SystemLanguage language) {
    const auto supported = SupportedLanguages();
    // Tested before the fallback, so a language added to the list passes unchanged.
    if (std::find(supported.begin(), supported.end(), language) != supported.end()) return language;
    const bool speaksRussian = language == SystemLanguage::Belarusian || language == SystemLanguage::Ukrainian;
    return speaksRussian ? SystemLanguage::Russian : SystemLanguage::English;
}

SystemLanguage FixedSystemLanguage() { return FixLanguage(Engine::Application::GetSystemLanguage()); }

}  // namespace Quenzal::State::Locale::Utils
