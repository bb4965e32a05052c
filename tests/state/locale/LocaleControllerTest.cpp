/*
 * Checks which language the game speaks for a given device, saved choice and text table, and what
 * ends up in the save file. Tables are set as XML text before the start, and the device language
 * is set before it wherever a test depends on it. Dropping the state and starting again stands for
 * a new launch that reads the saved language back. Missing texts show as "---" with a log entry,
 * whereas a table that cannot be loaded stops the start.
 */
#include "state/locale/LocaleController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "events/records/StateEvents.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/locale/LocaleTest.h"
#include "tests/support/HeardEvents.h"

namespace LocaleTesting {
namespace {

using Engine::SystemLanguage;
using StateTesting::ReadXml;
using StateTesting::SaveText;
using StateTesting::WriteFile;

// Each table has a key the other lacks, which lets a test tell which of them answered.
constexpr const char* kEnglish = R"(<Texts><greeting text="Hello"/><score text="{0} / {1}"/></Texts>)";
constexpr const char* kRussian = R"(<Texts><greeting text="Привет"/><only_russian text="Да"/></Texts>)";

std::string SavedLocale() {
    return ReadXml("save.xml").child("root").child("locale").attribute("current_locale").value();
}

class LocaleControllerTest : public LocaleTest {
protected:
    LocaleControllerTest() {
        SetTable("English", kEnglish);
        SetTable("Russian", kRussian);
    }
};

// The first run already speaks English but keeps and saves German as the current language. Only
// the second load replaces it with English.
TEST_F(LocaleControllerTest, AnUnsupportedDeviceLanguageSpeaksEnglishAndIsStoredUntilTheNextLoadFixesIt) {
    SetDeviceLanguage("de_DE.UTF-8");
    Start();
    EXPECT_EQ(Locale().Trans("greeting"), "Hello");
    EXPECT_EQ(Locale().CurrentLocale(), SystemLanguage::German);
    EXPECT_EQ(SavedLocale(), "German");

    state.reset();
    Start();
    EXPECT_EQ(Locale().CurrentLocale(), SystemLanguage::English);
    EXPECT_EQ(Locale().Trans("greeting"), "Hello");
}

TEST_F(LocaleControllerTest, UkrainianAndBelarusianDevicesSpeakRussian) {
    for (const char* device : {"uk_UA.UTF-8", "be_BY"}) {
        SetDeviceLanguage(device);
        Start();
        EXPECT_EQ(Locale().Trans("greeting"), "Привет") << device;
        state.reset();
    }
}

TEST_F(LocaleControllerTest, AChosenTableAnswersEveryKeyAndTheDeviceTableOnlyStandsInForAnEmptyOne) {
    SetDeviceLanguage("ru_RU.UTF-8");
    Start();
    Testing::HeardEvents<Quenzal::Events::Settings_LanguageChange> heard;

    Locale().SetCurrentLocale(SystemLanguage::English);
    ASSERT_EQ(heard.records.size(), 1u);
    EXPECT_EQ(heard.records[0].Language, SystemLanguage::English);
    EXPECT_EQ(Locale().Trans("greeting"), "Hello");
    // The Russian device table has this key, yet it is not asked, because the chosen English table
    // has entries of its own.
    EXPECT_EQ(Locale().Trans("only_russian"), "---");
    EXPECT_TRUE(LoggedContaining("Locale id 'only_russian' not found"));
    EXPECT_EQ(SavedLocale(), "English");

    SetTable("English", "<Texts/>");
    // Choosing the same language again reads its table anew. It now parses but holds no entries,
    // so the device's Russian table answers.
    Locale().SetCurrentLocale(SystemLanguage::English);
    EXPECT_EQ(Locale().Trans("only_russian"), "Да");
}

TEST_F(LocaleControllerTest, AnotherLanguageIsStoredAsTheSupportedOneThatSpeaksForIt) {
    Start();
    Locale().SetCurrentLocale(SystemLanguage::Belarusian);
    EXPECT_EQ(Locale().CurrentLocale(), SystemLanguage::Russian);
    EXPECT_EQ(Locale().Trans("greeting"), "Привет");
    EXPECT_EQ(SavedLocale(), "Russian");
}

TEST_F(LocaleControllerTest, FormattedTextsFillTheirPlaceholdersOrShowTheMissingText) {
    SetDeviceLanguage("en_US.UTF-8");
    Start();
    EXPECT_EQ(Locale().TransFormat("score", 3, 5), "3 / 5");

    // The pattern needs two values and gets one. The formatting error is logged and the missing
    // text shown, instead of an exception reaching the caller.
    EXPECT_EQ(Locale().TransFormat("score", 3), "---");
    EXPECT_TRUE(LoggedContaining("LocaleController.TransFormat(score) Format error: "));

    EXPECT_EQ(Locale().TransFormat("nothing", 3), "---");
    EXPECT_TRUE(LoggedContaining("Locale id 'nothing' not found"));
}

// The episode bar's percent, as each language writes it; a German device
// speaks English and writes it so.
TEST_F(LocaleControllerTest, APercentIsWrittenTheLanguagesWay) {
    struct Case {
        SystemLanguage language;
        double share;
        const char* text;
    };
    // Russian puts a space before the sign and English does not; Ukrainian follows Russian, and
    // German follows English. Shares are rounded to whole percents, so 0.999 gives 100 and 0.125,
    // which is 12.5 percent, gives 13.
    const Case cases[] = {
        {SystemLanguage::English, 0.45, "45%"},   {SystemLanguage::Russian, 0.45, "45 %"},
        {SystemLanguage::English, 0.999, "100%"},{SystemLanguage::Russian, 1, "100 %"},
        {SystemLanguage::German, 0, "0%"},        {SystemLanguage::Ukrainian, 0.125, "13 %"},
    };
    Start();
    for (const Case& c : cases) {
        Locale().SetCurrentLocale(c.language);
        EXPECT_EQ(Locale().PercentText(c.share), c.text) << c.share;
    }
}

TEST_F(LocaleControllerTest, TheSavedLanguageIsReadByExactNameOrNumberAndTableRecordsAreKept) {
    struct Case {
        const char* saved;
        SystemLanguage loaded;
    };
    SetDeviceLanguage("uk_UA.UTF-8");
    // Names must match in case too: "english" is as unknown as "Klingon", and both fall back to
    // the Ukrainian device's language, Russian. The text "30" is read as the number of Russian.
    for (const Case& c : {Case{"English", SystemLanguage::English}, Case{"30", SystemLanguage::Russian},
                          Case{"english", SystemLanguage::Russian}, Case{"Klingon", SystemLanguage::Russian}}) {
        WriteFile("save.xml", SaveText(std::string("<locale current_locale='") + c.saved +
                                       "'><locale id='English' crc32='4294967295' client='2000001'/></locale>"));
        Start();
        EXPECT_EQ(Locale().CurrentLocale(), c.loaded) << c.saved;
        const pugi::xml_document saved = ReadXml("save.xml");
        // The inner record describes a table, not the chosen language. It must come through the
        // load and the save unchanged, including a crc32 of 4294967295, the largest unsigned
        // 32-bit value, which a signed 32-bit integer could not hold.
        const pugi::xml_node record = saved.child("root").child("locale").child("locale");
        EXPECT_STREQ(record.attribute("id").value(), "English") << c.saved;
        EXPECT_STREQ(record.attribute("crc32").value(), "4294967295") << c.saved;
        EXPECT_STREQ(record.attribute("client").value(), "2000001") << c.saved;
        state.reset();
    }
}

TEST_F(LocaleControllerTest, AMissingOrBrokenTableStopsTheGameState) {
    SetDeviceLanguage("ru_RU.UTF-8");
    for (const char* table : {"", "<Texts><greeting text='Hi'>"}) {
        SetTable("Russian", table);
        try {
            Start();
            ADD_FAILURE() << "no error for '" << table << "'";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "LocaleController. Can't load Russian loc file from Localization/LocalizationRussian!");
        }
        // Clears away what the failed start left, so the next table is tried from a clean state.
        state.reset();
    }
}

}  // namespace
}  // namespace LocaleTesting
