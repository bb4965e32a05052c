/*
 * Checks enums whose names and values come from one macro list, and the containers and helpers
 * that work with them. The first tests turn values into names and back, by exact name, by name in
 * another case and by number. The later ones cover an insertion-ordered set, a dictionary keyed by
 * enum value, a dictionary that creates missing entries, and helpers for taking the first element
 * and for looping with an early stop.
 */
#include "core/utils/EnumNames.h"

#include <gtest/gtest.h>

#include "core/utils/DefaultValueDictionary.h"
#include "core/utils/EnumContainerFactory.h"
#include "core/utils/EnumHelpers.h"
#include "core/utils/EnumerableUtils.h"
#include "core/utils/SystemLanguageNames.h"

namespace Fixture {
// The gap between 1 and 5 leaves values such as 3 without a name, which the tests below rely on.
#define FIXTURE_COLOURS(X) X(Red, 0) X(DarkGreen, 1) X(Blue, 5)
QUENZAL_NAMED_ENUM(Colour, std::int32_t, FIXTURE_COLOURS)
}  // namespace Fixture

namespace {

using Fixture::Colour;
using namespace Quenzal::Utils;

TEST(EnumNamesTest, OneTableForWritingReadingAndListing) {
    EXPECT_EQ(EnumName(Colour::DarkGreen), "DarkGreen");
    // A value without a name gives an empty name here, while EnumToString falls back to its
    // number.
    EXPECT_EQ(EnumName(static_cast<Colour>(3)), "");
    EXPECT_EQ(EnumToString(static_cast<Colour>(3)), "3");
    EXPECT_EQ(EnumFromName<Colour>("darkgreen"), Colour::DarkGreen);
    EXPECT_EQ(EnumFromExactName<Colour>("darkgreen"), std::nullopt);
    EXPECT_EQ(EnumFromName<Colour>("Purple"), std::nullopt);

    std::vector<Colour> listed;
    for (const auto& entry : EnumEntries<Colour>()) listed.push_back(entry.value);
    EXPECT_EQ(listed, (std::vector<Colour>{Colour::Red, Colour::DarkGreen, Colour::Blue}));
}

// Blanks around the text are ignored and one sign is allowed. A number need not belong to a
// declared value: "7" parses although no colour has it.
TEST(EnumNamesTest, ParsingTakesANameOrANumber) {
    EXPECT_EQ(EnumParse<Colour>(" BLUE "), Colour::Blue);
    EXPECT_EQ(EnumParse<Colour>("5"), Colour::Blue);
    EXPECT_EQ(EnumParse<Colour>("+1"), Colour::DarkGreen);
    EXPECT_EQ(EnumParse<Colour>("7"), static_cast<Colour>(7));
    EXPECT_EQ(EnumParse<Colour>("-2"), static_cast<Colour>(-2));
    EXPECT_EQ(EnumParse<Colour>("+-2"), std::nullopt);
    EXPECT_EQ(EnumParse<Colour>("1.0"), std::nullopt);
    EXPECT_EQ(EnumParse<Colour>(""), std::nullopt);
}

// Unlike Colour above, this enum refuses a name in the wrong case through the same EnumFromName
// call.
TEST(EnumNamesTest, LanguageNamesAreCaseSensitive) {
    EXPECT_EQ(EnumFromName<Engine::SystemLanguage>("English"), Engine::SystemLanguage::English);
    EXPECT_EQ(EnumFromName<Engine::SystemLanguage>("english"), std::nullopt);
    EXPECT_EQ(EnumName(Engine::SystemLanguage::Unknown), "Unknown");
}

TEST(EnumNamesTest, LowerAndUpperCaseNames) {
    EXPECT_EQ(Tovask::Helpers::EnumHelpers::ToLower(Colour::DarkGreen), "darkgreen");
    EXPECT_EQ(Tovask::Helpers::EnumHelpers::ToUpper(Colour::DarkGreen), "DARKGREEN");
}

// A repeated value keeps its first place, so Blue, Red, Blue is stored as Blue, Red. Erasing Blue
// moves Red to the front, and DarkGreen then joins at the end.
TEST(EnumContainersTest, SetsKeepTheOrderValuesWereAddedIn) {
    const std::vector<Colour> values{Colour::Blue, Colour::Red, Colour::Blue};
    auto set = EnumContainerFactory::CreateHashSet<Colour>(values);
    EXPECT_EQ(std::vector<Colour>(set.begin(), set.end()), (std::vector<Colour>{Colour::Blue, Colour::Red}));
    EXPECT_TRUE(set.contains(Colour::Red));
    EXPECT_FALSE(set.contains(Colour::DarkGreen));
    set.erase(Colour::Blue);
    set.insert(Colour::DarkGreen);
    EXPECT_EQ(std::vector<Colour>(set.begin(), set.end()), (std::vector<Colour>{Colour::Red, Colour::DarkGreen}));
    EXPECT_EQ(EnumerableUtils::FirstOrDef(set), Colour::Red);
    EXPECT_EQ(EnumerableUtils::FirstOrDef(EnumHashSet<Colour>{}), Colour::Red);  // the value 0
}

TEST(EnumContainersTest, DictionariesKeyedByIntegerValue) {
    auto dict = EnumContainerFactory::CreateDictionary<Colour, int>();
    dict[Colour::Blue] = 5;
    // 5 is the value of Blue, so this finds the existing entry and makes it 5 + 1 = 6.
    dict[static_cast<Colour>(5)] += 1;
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict[Colour::Blue], 6);
}

// The factory runs once, for the first read of Red; Set stores its value without calling it.
TEST(DefaultValueDictionaryTest, ReadingAnAbsentKeyStoresOneNewValue) {
    int made = 0;
    DefaultValueDictionary<Colour, std::vector<int>> dict([&] {
        ++made;
        return std::vector<int>{};
    });
    dict[Colour::Red].push_back(1);
    dict[Colour::Red].push_back(2);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(dict.at(Colour::Red), (std::vector<int>{1, 2}));
    dict.Set(Colour::Blue, {9});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(dict.size(), 2u);
}

TEST(EnumerableUtilsTest, FirstOrDefaultAndForEach) {
    EXPECT_EQ(EnumerableUtils::FirstOrDef(std::vector<int>{}), 0);
    EXPECT_EQ(EnumerableUtils::FirstOrDef(std::vector<int>{4, 5}), 4);
    std::vector<int> seen;
    // The loop stops at the first false: 1 passes, 2 is recorded and fails, and 3 is not visited.
    // An empty list gives true, since nothing stopped it.
    EXPECT_FALSE(EnumerableUtils::ForEach(std::vector<int>{1, 2, 3}, [&](int v) {
        seen.push_back(v);
        return v < 2;
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(EnumerableUtils::ForEach(std::vector<int>{}, [](int) { return false; }));
}

}  // namespace
