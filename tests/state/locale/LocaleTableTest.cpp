/*
 * Checks how a table turns a language's XML text resource into texts found by a slash-separated
 * path. Most tests register their own documents through SetTable before calling Load, while the
 * two at the end load the project's English and Russian resources. One table may be loaded
 * repeatedly: a later document replaces the earlier content, and one that fails to parse throws.
 */
#include "state/locale/LocaleTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/state/locale/LocaleTest.h"

namespace LocaleTesting {
namespace {

using Engine::SystemLanguage;
using Quenzal::State::LocaleTable;

using LocaleTableTest = LocaleTest;

TEST_F(LocaleTableTest, KeysChainTheElementNamesBelowTexts) {
    SetTable("English", R"(<Texts>
        <!-- the leave window -->
        <level><leave_window><message text="Leave?"/></leave_window></level>
        <map text="Map"><play text="Play"/><Play text="PLAY"/></map>
        <empty text=""/>
    </Texts>)");
    LocaleTable table;
    table.Load(SystemLanguage::English);

    // The four entries are level/leave_window/message, map, map/play and map/Play. Elements
    // without a text, the XML comment and the blank text of "empty" add nothing.
    EXPECT_EQ(table.Size(), 4u);
    ASSERT_NE(table.Find("level/leave_window/message"), nullptr);
    EXPECT_EQ(*table.Find("level/leave_window/message"), "Leave?");
    EXPECT_EQ(table.Find("level/leave_window"), nullptr);
    // An element may carry a text and still be a step in the path of its children. Keys are
    // case-sensitive, so play and Play stay apart.
    EXPECT_EQ(*table.Find("map"), "Map");
    EXPECT_EQ(*table.Find("map/play"), "Play");
    EXPECT_EQ(*table.Find("map/Play"), "PLAY");
    EXPECT_EQ(table.Find("empty"), nullptr);
}

TEST_F(LocaleTableTest, ALaterDuplicateWinsAndIsLogged) {
    SetTable("English", R"(<Texts><a><b text="first"/></a><a><b text="second"/></a></Texts>)");
    LocaleTable table;
    table.Load(SystemLanguage::English);
    // Two separate <a> elements chain to the same key, so the clash is found on the full path, not
    // among siblings.
    EXPECT_EQ(*table.Find("a/b"), "second");
    EXPECT_TRUE(LoggedContaining("Duplicate entries in loc file for 'a/b'"));
}

TEST_F(LocaleTableTest, ADocumentWithoutTextsEmptiesTheTableAndABrokenOneLeavesItAsItWas) {
    SetTable("English", R"(<Texts><a text="1"/></Texts>)");
    SetTable("Russian", R"(<Strings><a text="1"/></Strings>)");
    LocaleTable table;
    table.Load(SystemLanguage::English);
    table.Load(SystemLanguage::Russian);
    EXPECT_TRUE(table.Empty());

    table.Load(SystemLanguage::English);
    // The element is never closed, so parsing fails. The English text loaded just before must
    // survive the exception.
    SetTable("Russian", "<Texts>");
    EXPECT_THROW(table.Load(SystemLanguage::Russian), std::runtime_error);
    EXPECT_EQ(*table.Find("a"), "1");
}

TEST_F(LocaleTableTest, ShippedTablesShareTheirKeys) {
    LocaleTable english;
    LocaleTable russian;
    english.Load(SystemLanguage::English);
    russian.Load(SystemLanguage::Russian);
    EXPECT_FALSE(english.Empty());
    EXPECT_EQ(english.Size(), russian.Size());
    for (const char* key : {"offers/days", "rewards/daily_reward_timer_hours_count",
                            "rewards/daily_reward_timer_minutes_count"}) {
        EXPECT_NE(english.Find(key), nullptr) << key;
        EXPECT_NE(russian.Find(key), nullptr) << key;
    }
}

// A key written twice is an error at every start, and one of its texts is lost.
TEST_F(LocaleTableTest, ShippedTablesHoldEachKeyOnce) {
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        LocaleTable table;
        table.Load(language);
        EXPECT_FALSE(table.Empty());
    }
    // Both languages are loaded before the log is searched, so a duplicate in either one fails
    // here.
    for (const LogLine& line : Logged())
        EXPECT_EQ(line.text.find("Duplicate entries in loc file"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace LocaleTesting
