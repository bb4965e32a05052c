/*
 * Supplies the enum-name lookup with a table of the platform's languages, filled once from the
 * platform's own list and names.
 */
#pragma once
#include <vector>

#include "core/utils/EnumNames.h"
#include "platform/SystemLanguage.h"

namespace Quenzal::Utils {

// The platform's language names, read back exactly (letter case included).
template <>
struct EnumTraits<Engine::SystemLanguage> {
    static constexpr bool CaseSensitive = true;
    static std::span<const EnumEntry<Engine::SystemLanguage>> Entries() {
        // Being static, the vector is built on the first call and outlives it, so the returned
        // span stays valid.
        static const std::vector<EnumEntry<Engine::SystemLanguage>> entries = [] {
            std::vector<EnumEntry<Engine::SystemLanguage>> all;
            for (auto language : Engine::AllSystemLanguages())
                all.push_back({language, Engine::SystemLanguageName(language)});
            return all;
        }();
        return entries;
    }
};

}  // namespace Quenzal::Utils
