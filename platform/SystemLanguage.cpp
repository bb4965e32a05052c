/*
 * Converts between language values and names through two arrays expanded from one macro list, so
 * an index means the same language in both and equals the enum's value.
 */
#include "platform/SystemLanguage.h"

#include <array>

namespace Engine {
namespace {

// Stored saves and resource names depend on these numbers.
static_assert(static_cast<int>(SystemLanguage::English) == 10);
static_assert(static_cast<int>(SystemLanguage::Russian) == 30);
static_assert(static_cast<int>(SystemLanguage::Unknown) == 42);

#define ENGINE_SYSTEM_LANGUAGE_NAME(name) std::string_view(#name),
constexpr std::array kNames{ENGINE_SYSTEM_LANGUAGES(ENGINE_SYSTEM_LANGUAGE_NAME)};
#undef ENGINE_SYSTEM_LANGUAGE_NAME

#define ENGINE_SYSTEM_LANGUAGE_ENTRY(name) SystemLanguage::name,
constexpr std::array kAll{ENGINE_SYSTEM_LANGUAGES(ENGINE_SYSTEM_LANGUAGE_ENTRY)};
#undef ENGINE_SYSTEM_LANGUAGE_ENTRY

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    // A negative value turns into a huge size_t, so this one comparison catches values off either
    // end; they give an empty view.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    // The position found in kNames is used directly in kAll, which relies on their shared order.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return kAll[i];
    return std::nullopt;
}

std::span<const SystemLanguage> AllSystemLanguages() { return kAll; }

}  // namespace Engine
