#include <gtest/gtest.h>

#include <fstream>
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
    // The start balance, the first win's gold and one gold per move left.
    EXPECT_GT(save.child("root").child("balance").attribute("hardCurrency").as_int(), 1000 + 30) << lines[4];
}

}  // namespace
}  // namespace Testing
