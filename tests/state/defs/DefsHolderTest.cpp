/*
 * Checks how a whole definitions document becomes one DefsHolder with its lists, dictionaries and
 * single records. Holder() wraps a body in the root element and hands the parsed document to
 * CreateFromDocument, and Ids() exposes the order of a dictionary. The tests cover a foreign root,
 * one sample of many sections, repeated ids and elements, a value computed across the whole tree,
 * and errors that must name the broken entry. Sections left out of a body simply stay empty, which
 * lets each test state just what it needs.
 */
#include "state/defs/DefsHolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/state/defs/XmlText.h"

namespace {

using namespace Velmoran::State;
using Testing::XmlText;

// The document is destroyed when this returns, so the holder must own what it has read.
std::unique_ptr<DefsHolder> Holder(const std::string& body, const std::string& rootAttributes = "") {
    XmlText xml(("<root " + rootAttributes + ">" + body + "</root>").c_str());
    return DefsHolder::CreateFromDocument(xml.document());
}

// Collects the ids in iteration order, so that a comparison covers both the contents and their
// order.
template <class T>
std::vector<std::string> Ids(const DefsDict<T>& dict) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : dict) ids.push_back(id);
    return ids;
}

TEST(DefsHolderTest, ADocumentWithoutRootGivesAnEmptyGraph) {
    // The outer element is not called "root", so the level inside is not read; the result is an
    // empty holder and not an error.
    XmlText xml("<definitions><levels><level id=\"l\"/></levels></definitions>");
    const auto holder = DefsHolder::CreateFromDocument(xml.document());
    EXPECT_TRUE(holder->Levels.empty());
    EXPECT_TRUE(holder->Version.empty());
    EXPECT_TRUE(holder->DailyRewardsInfo.ShowCondition.IsEmpty());
}

TEST(DefsHolderTest, SectionsOfEachForm) {
    // The sections are kept minimal: many conditions are bare elements, because their presence
    // alone makes them non-empty.
    const auto holder = Holder(R"(
        <levels><level id="b"/><level id="a"/><level id="b"/></levels>
        <fields><field id="f2"/><field id="f1" cols="7"/></fields>
        <tutorials><tutorial id="t0"/><skip/><tutorial id="t1" level_id="a"/></tutorials>
        <map_quests><quest id="q"><condition/></quest></map_quests>
        <maps><map id="map_01"/></maps>
        <rate_us><placement id="after"><condition/></placement></rate_us>
        <witch_cinema_variants><witch_cinema/><witch_cinema><show_condition/></witch_cinema></witch_cinema_variants>
        <offers><offer id="o"><show_condition><accesibility_conditions/></show_condition></offer></offers>
        <tasks><task id="t"><show_condition/></task></tasks>
        <characters><character id="WITCH"/></characters>
        <dialogues><dialogue id="d"><condition/><phrases/></dialogue></dialogues>
        <episodes_rewards><episode id="ep"><rewards/></episode></episodes_rewards>
        <daily_rewards><show_condition/></daily_rewards>
        <tripple_offer><show_force_condition/><main_reward/></tripple_offer>)",
                               R"(version="7")");
    EXPECT_EQ(holder->Version, "7");
    // Levels are a plain list, so the repeated "b" is kept as a third entry, unlike the
    // dictionaries, where a later id replaces the earlier one.
    ASSERT_EQ(holder->Levels.size(), 3u);
    EXPECT_EQ(holder->Levels[1].Name, "a");
    // f2 comes first because it stands first in the document; the ids are not sorted.
    EXPECT_EQ(Ids(holder->Fields), (std::vector<std::string>{"f2", "f1"}));
    EXPECT_EQ(holder->Fields.Find("f1")->Cols, 7);
    // The index counts tutorial elements from 0 and passes over <skip/>, so t1 gets 1 and not 2.
    EXPECT_EQ(holder->Tutorials.Find("t1")->Index, 1);
    EXPECT_EQ(holder->Tutorials.Find("t1")->LevelId, "a");
    EXPECT_FALSE(holder->MapQuests.Find("q")->AccessibilityCondition.IsEmpty());
    EXPECT_EQ(holder->Maps.Find("map_01")->Name, "map_01");
    EXPECT_EQ(holder->RateUs.Placements.at(0).Id, "after");
    ASSERT_EQ(holder->WitchCinemaVariants.size(), 2u);
    EXPECT_TRUE(holder->WitchCinemaVariants[0].ShowCondition.IsEmpty());
    // The offer's conditions sit one level deeper, in accesibility_conditions inside
    // show_condition.
    EXPECT_FALSE(holder->OffersInfo.Find("o")->ShownConditions.AccesibilityConditions.IsEmpty());
    EXPECT_FALSE(holder->TaksInfo.Find("t")->ShowConditions.IsEmpty());
    // The task has a show_condition but nothing for completion, and the two must not be mixed up.
    EXPECT_TRUE(holder->TaksInfo.Find("t")->CompleteConditions.IsEmpty());
    // The id doubles as the name of the enum value, which is why an unknown id is an error in the
    // last test.
    EXPECT_EQ(holder->DialogueCharacters.Find("WITCH")->Character, CharacterType::WITCH);
    EXPECT_EQ(holder->EpisodesDefs.Find("ep")->ID, "ep");
    EXPECT_FALSE(holder->DailyRewardsInfo.ShowCondition.IsEmpty());
    // The offer has two separate conditions. Just the forced one is in the document, so the plain
    // one must stay empty.
    EXPECT_TRUE(holder->TrippleOfferInfo.ShowCondition.IsEmpty());
    EXPECT_FALSE(holder->TrippleOfferInfo.ShowForceCondition.IsEmpty());
}

TEST(DefsHolderTest, OneBoostersElementHoldsBothDictionariesAndLaterIdsReplace) {
    // Boosters and sets are mixed in one element and told apart by element name. A second boosters
    // element is not read.
    const auto holder = Holder(R"(
        <boosters>
          <booster id="witch_hat"/>
          <booster_set id="hat_x3" booster="witch_hat"/>
          <booster_set id="bomb_x3" booster="STARTUP_BOMB"/>
          <booster_set id="hat_x3" booster="MAGIC_WAND"/>
        </boosters>
        <boosters><booster id="ignored"/><booster_set id="ignored"/></boosters>)");
    EXPECT_EQ(Ids(holder->Boosters), (std::vector<std::string>{"witch_hat"}));
    // hat_x3 keeps its first place in the order, while the next check shows that its content comes
    // from the later element.
    EXPECT_EQ(Ids(holder->BoosterSets), (std::vector<std::string>{"hat_x3", "bomb_x3"}));
    EXPECT_EQ(holder->BoosterSets.Find("hat_x3")->Booster, BoosterName::MAGIC_WAND);
    EXPECT_EQ(holder->BoosterSets.Find("bomb_x3")->Booster, BoosterName::STARTUP_BOMB);
}

// A reward is any element below the root with a "reward_type", however deep
// and in whatever list.
TEST(DefsHolderTest, TheLongestUnlimitedGrantIsFoundAmongAllRewards) {
    // The grants are in different units: 30 minutes, 90 minutes and 2 hours. Comparing the raw
    // counts would pick 90, and counting the GOLD reward would pick 9000. The second reward is the
    // offer element itself, with no list around it.
    const auto holder = Holder(R"(
        <daily><day><box><reward reward_type="UNLIMITED_LIVES_MINUTES" count="30"/></box></day></daily>
        <offer reward_type="UNLIMITED_BOMBS_MINUTES" count="90"/>
        <shop><pack><reward reward_type="UNLIMITED_LIVES" count="2"/></pack></shop>
        <shop><pack><reward reward_type="GOLD" count="9000"/></pack></shop>)");
    // Two hours are 7200000 milliseconds, against 5400000 for the 90 minutes.
    EXPECT_EQ(holder->LongestUnlimitedGrant, Quenzal::State::Common::TimeDelta::FromMsLong(2 * 60 * 60 * 1000));
}

TEST(DefsHolderTest, BrokenEntriesStopTheLoadWithAClearError) {
    // A body that must not load, and a piece of text its error message has to contain.
    struct Case {
        const char* body;
        const char* expected;
    };
    // The cases are a missing id, a character id in the wrong case, an unknown state deep inside a
    // task, an episode without rewards, and a common element without its required parts. The last
    // shows that common may be left out, as in the tests above, but must be complete once it is
    // present.
    for (const Case& c : {Case{"<fields><field cols=\"3\"/></fields>", "string attribute wrong(id)"},
                          Case{"<characters><character id=\"witch\"/></characters>", "witch"},
                          Case{"<tasks><task id=\"t\"><show_condition><level_condition id=\"l\" state=\"done\"/>"
                               "</show_condition></task></tasks>",
                               "level_condition"},
                          Case{"<episodes_rewards><episode id=\"ep\" req_stars=\"4\"/></episodes_rewards>",
                               "Episode 'ep' has no rewards"},
                          Case{"<common/>", "level_rewards"}}) {
        try {
            Holder(c.body);
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
