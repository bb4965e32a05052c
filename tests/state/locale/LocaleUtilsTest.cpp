/*
 * Checks the fallback from a device language to one of the two the game has texts for: Belarusian
 * and Ukrainian go to Russian, while German, Bulgarian and Unknown go to English.
 */
#include "state/locale/Utils.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Engine::SystemLanguage;
namespace LocaleUtils = Quenzal::State::Locale::Utils;

TEST(LocaleUtilsTest, EveryLanguageIsSpokenInEnglishOrRussian) {
    const std::vector<std::pair<SystemLanguage, SystemLanguage>> cases = {
        {SystemLanguage::English, SystemLanguage::English},   {SystemLanguage::Russian, SystemLanguage::Russian},
        {SystemLanguage::Belarusian, SystemLanguage::Russian}, {SystemLanguage::Ukrainian, SystemLanguage::Russian},
        {SystemLanguage::German, SystemLanguage::English},    {SystemLanguage::Bulgarian, SystemLanguage::English},
        {SystemLanguage::Unknown, SystemLanguage::English},
    };
    for (const auto& [device, spoken] : cases)
        EXPECT_EQ(LocaleUtils::FixLanguage(device), spoken) << Engine::SystemLanguageName(device);
    // The size is asserted, not just expected, because the next line indexes the list. English has
    // to come first.
    ASSERT_EQ(LocaleUtils::SupportedLanguages().size(), 2u);
    EXPECT_EQ(LocaleUtils::SupportedLanguages()[0], SystemLanguage::English);
}

}  // namespace
