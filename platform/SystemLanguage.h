#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// The device's system languages, as the engine numbers them (from 0, in this
// order). The list also gives each value its name.
#define ENGINE_SYSTEM_LANGUAGES(X) \
    X(Afrikaans) X(Arabic) X(Basque) X(Belarusian) X(Bulgarian) X(Catalan) X(Chinese) X(Czech) \
    X(Danish) X(Dutch) X(English) X(Estonian) X(Faroese) X(Finnish) X(French) X(German) X(Greek) \
    X(Hebrew) X(Hungarian) X(Icelandic) X(Indonesian) X(Italian) X(Japanese) X(Korean) X(Latvian) \
    X(Lithuanian) X(Norwegian) X(Polish) X(Portuguese) X(Romanian) X(Russian) X(SerboCroatian) \
    X(Slovak) X(Slovenian) X(Spanish) X(Swedish) X(Thai) X(Turkish) X(Ukrainian) X(Vietnamese) \
    X(ChineseSimplified) X(ChineseTraditional) X(Unknown)

enum class SystemLanguage {
#define ENGINE_SYSTEM_LANGUAGE_VALUE(name) name,
    ENGINE_SYSTEM_LANGUAGES(ENGINE_SYSTEM_LANGUAGE_VALUE)
#undef ENGINE_SYSTEM_LANGUAGE_VALUE
};

std::string_view SystemLanguageName(SystemLanguage language);
// Exact, case-sensitive name; nullopt for anything else.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
// Every value, in value order.
std::span<const SystemLanguage> AllSystemLanguages();

}  // namespace Engine
