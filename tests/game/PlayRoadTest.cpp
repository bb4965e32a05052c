#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tests/game/GameProcess.h"

namespace Testing {
namespace {

// The lines the road printed, in order.
std::vector<std::string> RoadLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        if (line.rfind("road ", 0) == 0) lines.push_back(line);
    return lines;
}

std::string Step(const std::string& line) { return line.substr(0, line.find(' ', 5)); }

TEST(PlayRoad, TheGamePlaysTheRoadHeadlessAndSavesWhatItPlayed) {
    GameProcess game;
    const GameRun run = game.Run("--headless --play-road");
    const std::vector<std::string> lines = RoadLines(run.output);
    ASSERT_GE(lines.size(), 4u) << run.output;
    EXPECT_EQ(Step(lines[0]), "road step=consent");
    EXPECT_EQ(Step(lines[1]), "road step=title");
    EXPECT_EQ(Step(lines[2]), "road step=map");

    std::ifstream prefs(game.DataFolder() / "velmoran" / "prefs.json");
    std::ostringstream stored;
    stored << prefs.rdbuf();
    EXPECT_NE(stored.str().find("\"com.brelcore.gdpr.state\": 1"), std::string::npos) << stored.str();
    pugi::xml_document save;
    ASSERT_TRUE(save.load_file((game.DataFolder() / "velmoran" / "save.xml").c_str()));
    const pugi::xml_node level =
        save.child("root").child("progress").find_child_by_attribute("levels_progress", "id", "level_001_01");

    ASSERT_EQ(lines.size(), 6u) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Step(lines[3]), "road step=level");
    EXPECT_EQ(Step(lines[4]), "road step=finish");
    EXPECT_EQ(Step(lines[5]), "road step=map");
    EXPECT_STREQ(level.attribute("play_attempts").value(), "1");
    // The first possible move wins the first level well within its moves.
    EXPECT_NE(lines[4].find("result=won"), std::string::npos) << lines[4];
    EXPECT_STREQ(level.attribute("state").value(), "COMPLETED");
    // Every provider stand-in logs the level's events.
    for (const char* event : {"analytics amplitude: level_start level=level_001_01 attempt=1",
                              "analytics firebase: level_win level=level_001_01 attempt=1 goal_percent=95",
                              "analytics facebook: Level Won levelId=level_001_01 "})
        EXPECT_NE(run.output.find(event), std::string::npos) << event;
    // A first start from an empty data folder is no failure, and the level
    // finds every template it asks for.
    EXPECT_EQ(run.output.find("Exception"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Failed load"), std::string::npos) << run.output;
    // The start balance, the first win's gold and one gold per move left.
    EXPECT_GT(save.child("root").child("balance").attribute("hardCurrency").as_int(), 1000 + 30) << lines[4];
}

// In the window the road draws the title, the map and a level with cakes and
// bubbles: every sprite it asks for is known and has a look of its own, so
// none is drawn as its name.
TEST(PlayRoad, InTheWindowEverySpriteIsDrawnByALookOfItsOwn) {
    GameProcess game;
    const GameRun run = game.Run("--play-road --level level_005_01 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("road step=finish"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no sprite"), std::string::npos) << run.output;
}

// The seed the run's level logged at its start; empty when none.
std::string LoggedSeed(const std::string& output) {
    const std::string mark = "' starts from seed ";
    const std::size_t at = output.find(mark);
    if (at == std::string::npos) return {};
    const std::size_t from = at + mark.size();
    return output.substr(from, output.find('\n', from) - from);
}

std::string FinishLine(const std::string& output) {
    for (const std::string& line : RoadLines(output))
        if (Step(line) == "road step=finish") return line;
    return {};
}

// Two runs of the game play the level from seeds of their own; two runs with
// --seed play it from that seed, the same board and the same result.
TEST(PlayRoad, EachRunDrawsTheLevelsSeedAndTheSeedOptionReplaysIt) {
    const GameProcess games[4];
    std::future<GameRun> runs[4];
    for (int i = 0; i < 4; ++i)
        runs[i] = std::async(std::launch::async, [&game = games[i], seeded = i >= 2] {
            return game.Run(seeded ? "--headless --play-road --seed 7" : "--headless --play-road");
        });
    GameRun done[4];
    for (int i = 0; i < 4; ++i) done[i] = runs[i].get();

    const std::string first = LoggedSeed(done[0].output);
    ASSERT_FALSE(first.empty()) << done[0].output;
    EXPECT_NE(first, LoggedSeed(done[1].output)) << "two runs, two boards";
    EXPECT_EQ(LoggedSeed(done[2].output), "7");
    EXPECT_EQ(LoggedSeed(done[3].output), "7");
    const std::string replayed = FinishLine(done[2].output);
    ASSERT_FALSE(replayed.empty()) << done[2].output;
    EXPECT_EQ(FinishLine(done[3].output), replayed);
}

}  // namespace
}  // namespace Testing
