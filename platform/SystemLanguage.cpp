#include "platform/SystemLanguage.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

using L = SystemLanguage;

// In value order, so a value is its own index.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 43> kNames{{
    {L::Afrikaans, "Afrikaans"},   {L::Arabic, "Arabic"},         {L::Basque, "Basque"},
    {L::Belarusian, "Belarusian"}, {L::Bulgarian, "Bulgarian"},   {L::Catalan, "Catalan"},
    {L::Chinese, "Chinese"},       {L::Czech, "Czech"},           {L::Danish, "Danish"},
    {L::Dutch, "Dutch"},           {L::English, "English"},       {L::Estonian, "Estonian"},
    {L::Faroese, "Faroese"},       {L::Finnish, "Finnish"},       {L::French, "French"},
    {L::German, "German"},         {L::Greek, "Greek"},           {L::Hebrew, "Hebrew"},
    {L::Hungarian, "Hungarian"},   {L::Icelandic, "Icelandic"},   {L::Indonesian, "Indonesian"},
    {L::Italian, "Italian"},       {L::Japanese, "Japanese"},     {L::Korean, "Korean"},
    {L::Latvian, "Latvian"},       {L::Lithuanian, "Lithuanian"}, {L::Norwegian, "Norwegian"},
    {L::Polish, "Polish"},         {L::Portuguese, "Portuguese"}, {L::Romanian, "Romanian"},
    {L::Russian, "Russian"},       {L::SerboCroatian, "SerboCroatian"}, {L::Slovak, "Slovak"},
    {L::Slovenian, "Slovenian"},   {L::Spanish, "Spanish"},       {L::Swedish, "Swedish"},
    {L::Thai, "Thai"},             {L::Turkish, "Turkish"},       {L::Ukrainian, "Ukrainian"},
    {L::Vietnamese, "Vietnamese"}, {L::ChineseSimplified, "ChineseSimplified"},
    {L::ChineseTraditional, "ChineseTraditional"}, {L::Unknown, "Unknown"},
}};

constexpr bool InValueOrder() {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (static_cast<size_t>(kNames[i].first) != i) return false;
    return true;
}
static_assert(InValueOrder());

constexpr std::array<SystemLanguage, kNames.size()> kAll = [] {
    std::array<SystemLanguage, kNames.size()> all{};
    for (size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].first;
    return all;
}();

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index].second : std::string_view();
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (const auto& [language, languageName] : kNames)
        if (languageName == name) return language;
    return std::nullopt;
}

std::span<const SystemLanguage> AllSystemLanguages() { return kAll; }

}  // namespace Engine
