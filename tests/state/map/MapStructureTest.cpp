/*
 * Checks the read-only index built from the definitions: level numbers, the queue of levels to
 * repeat, and the links between maps, zones, quests and tasks. A test composes XML, hands it to
 * Build and queries the structure it gets back. Numbers start at 1, single-id lookups return a
 * pointer that is null when there is no answer, and duplicates keep their first place and are
 * logged.
 */
#include "state/map/MapStructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/MetaStateTest.h"

namespace MetaTesting {
namespace {

using Velmoran::State::DefsHolder;
using Velmoran::State::MapStructure;
using Ids = std::vector<std::string>;

class MapStructureTest : public MetaStateTest {
protected:
    // Wraps the body in a root element, parses it into definitions and indexes them. The returned
    // reference lives until the next Build, which destroys the structure behind it. The
    // definitions are kept as a member because DifficultyOf reads them afterwards.
    const MapStructure& Build(const std::string& rootBody) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(("<root>" + rootBody + "</root>").c_str()));
        defs_ = DefsHolder::CreateFromDocument(document);
        structure_ = std::make_unique<MapStructure>();  // each controller builds a new one
        structure_->Build(*defs_);
        return *structure_;
    }

    static std::string Level(const std::string& id, int difficulty, bool repeatable = true) {
        return "<level id=\"" + id + "\" difficulty_level=\"" + std::to_string(difficulty) + "\" repeatable=\"" +
               (repeatable ? "true" : "false") + "\"/>";
    }

    // Returns the difficulty of the first level with that name, or -1, which no test level uses,
    // so a wrong id in the queue shows up in the comparison.
    int DifficultyOf(const std::string& levelId) const {
        for (const auto& level : defs_->Levels)
            if (level.Name == levelId) return level.DifficultyLevel;
        return -1;
    }

private:
    std::unique_ptr<DefsHolder> defs_;
    std::unique_ptr<MapStructure> structure_;
};

TEST_F(MapStructureTest, TheTestLevelsHaveNoNumberAndAreNeitherInTheOrderNorRepeated) {
    const auto& index = Build("<levels>" + Level("a", 0) + Level("test_level", 0) + Level("b", 0) +
                              Level("button_test", 0) + Level("c", 0) + "</levels>");
    EXPECT_EQ(index.GetLevels(), (Ids{"a", "b", "c"}));
    EXPECT_EQ(index.GetLevelIndex("a"), 1);
    // The two test levels stand between a, b and c but take no number, so c is 3 and not 5.
    EXPECT_EQ(index.GetLevelIndex("c"), 3);
    EXPECT_EQ(index.GetLevelIndex("test_level"), -1);
    EXPECT_EQ(index.GetLevelIndex("button_test"), -1);
    // The order of the queue is not checked here, so a copy is sorted before comparing.
    Ids queue = index.GetRepeatableLevelIds();
    std::sort(queue.begin(), queue.end());
    EXPECT_EQ(queue, (Ids{"a", "b"}));  // not the last level either
}

TEST_F(MapStructureTest, TheRepeatQueueTakesAHardLevelEverySeventhAndAVeryHardOneEveryTenthPlace) {
    std::string levels;
    // Ten normal, two hard and two very hard levels are candidates. The level marked unrepeatable
    // and the final one are left out.
    for (int i = 0; i < 10; ++i) levels += Level("n" + std::to_string(i), 0);
    levels += Level("h0", 1) + Level("h1", 1) + Level("v0", 2) + Level("v1", 5) + Level("unrepeatable", 1, false);
    levels += Level("last", 1);
    const auto& index = Build("<levels>" + levels + "</levels>");

    std::vector<int> difficulties;
    // Difficulties from 2 upwards count as very hard, so v1 with 5 is folded to 2. Comparing
    // difficulties instead of ids leaves open which level of a kind is picked. The ten normal
    // levels fill places 1 to 6, 8, 9, 11 and 12; place 7 is hard, place 10 very hard, and place
    // 13 falls to the other hard level.
    for (const std::string& id : index.GetRepeatableLevelIds()) difficulties.push_back(std::min(DifficultyOf(id), 2));
    // 14 candidates: at place 13 the normal levels are used up, one very hard level stays out.
    EXPECT_EQ(difficulties, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 1}));
}

TEST_F(MapStructureTest, FewerCandidatesThanSevenQueueOnlyNormalLevels) {
    // Without the last level there are four candidates, too few to reach the seventh place, so h0
    // and v0 are never queued.
    const auto& index = Build("<levels>" + Level("n0", 0) + Level("h0", 1) + Level("v0", 2) + Level("n1", 0) +
                              Level("last", 0) + "</levels>");
    Ids queue = index.GetRepeatableLevelIds();
    std::sort(queue.begin(), queue.end());
    EXPECT_EQ(queue, (Ids{"n0", "n1"}));
}

TEST_F(MapStructureTest, TheNextRepeatLevelWrapsRoundAndAnEmptyQueueGivesNone) {
    const auto& index = Build("<levels>" + Level("a", 0) + Level("b", 0) + Level("last", 0) + "</levels>");
    const Ids& queue = index.GetRepeatableLevelIds();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(*index.GetNextRepeatableLevelid(queue[0]), queue[1]);
    EXPECT_EQ(*index.GetNextRepeatableLevelid(queue[1]), queue[0]);
    // A level that is not in the queue, such as the last one, continues at the front.
    EXPECT_EQ(*index.GetNextRepeatableLevelid("last"), queue[0]);

    // This Build destroys the first structure, so index and queue must not be used below this
    // point. Here a is not repeatable and the last level is excluded, which leaves nothing to
    // queue.
    const auto& alone = Build("<levels>" + Level("a", 0, false) + Level("last", 0) + "</levels>");
    EXPECT_TRUE(alone.GetRepeatableLevelIds().empty());
    EXPECT_EQ(alone.GetNextRepeatableLevelid("last"), nullptr);
}

TEST_F(MapStructureTest, MapsZonesAndQuestsAreIndexedInOrderAndDuplicatesSkippedWithALogLine) {
    const auto& index = Build(R"(
        <maps>
          <map id="m1"><zones>
            <zone id="z1"><quest id="q1"/><quest id="q2"/><task id="t1"/></zone>
            <zone id="z2"><quest id="q1"/><quest id="q3"/><task id="t2"/><task id="t1"/></zone>
          </zones></map>
          <map id="m2"><zones><zone id="z3"/><zone id="z1"/><zone id="z4"/></zones></map>
        </maps>)");
    EXPECT_EQ(index.AllMapsIds(), (Ids{"m1", "m2"}));
    int mapIndex = 0;
    ASSERT_TRUE(index.TryGetMapIndexById("m2", mapIndex));
    // Map numbers start at 1, like level numbers.
    EXPECT_EQ(mapIndex, 2);
    EXPECT_EQ(index.GetZonesIds("m1"), (Ids{"z1", "z2"}));
    EXPECT_EQ(index.GetZonesIds("m2"), (Ids{"z3", "z4"}));  // z1 belongs to m1
    EXPECT_EQ(*index.GetNextZoneId("z1"), "z2");
    EXPECT_EQ(*index.GetPrevZoneId("z2"), "z1");
    // Neighbours do not cross maps: z3 opens m2, so it has no previous zone even though z2 comes
    // before it in the document.
    EXPECT_EQ(index.GetPrevZoneId("z3"), nullptr);
    EXPECT_EQ(*index.GetPrevZoneId("z4"), "z3");  // the skipped zone is nobody's neighbour
    EXPECT_EQ(*index.GetMapIdByZoneId("z1"), "m1");
    EXPECT_EQ(index.GetMapQuestsIds("m1"), (Ids{"q1", "q2", "q3"}));
    // q1 was taken by z1 already, so z2 keeps just q3 and the quest list of m1 names q1 once.
    EXPECT_EQ(index.GetZoneQuestsIds("z2"), (Ids{"q3"}));
    EXPECT_EQ(*index.GetMapIdByQuestId("q3"), "m1");
    EXPECT_EQ(*index.GetZoneIdByTaskId("t1"), "z1");  // a task listed twice stays with its first zone
    EXPECT_TRUE(index.GetZonesIds("nowhere").empty());
    EXPECT_TRUE(LoggedContaining("Dublicated or invalid zoneId = 'z1'"));
    EXPECT_TRUE(LoggedContaining("Dublicated or invalid questId = 'q1'"));
    EXPECT_TRUE(LoggedContaining("Dublicated or invalid taskId = 't1'"));
}

TEST_F(MapStructureTest, ADuplicateLevelNameIsLoggedAndTheFirstKept) {
    const auto& index =
        Build("<levels>" + Level("a", 0) + Level("b", 0) + Level("a", 1) + Level("c", 0) + "</levels>");
    EXPECT_EQ(index.GetLevels(), (Ids{"a", "b", "c"}));
    // The second a uses up no number, so c is 3 rather than 4.
    EXPECT_EQ(index.GetLevelIndex("c"), 3);
    EXPECT_TRUE(LoggedContaining("Dublicated or invalid levelId = 'a'"));
}

}  // namespace
}  // namespace MetaTesting
