#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/game/GameProcess.h"

namespace Testing {
namespace {

// The funnel steps the game's log reports, in order.
std::vector<int> FunnelSteps(const std::string& log) {
    static const std::string step = "analytics firebase: tutorial_progress step=";
    std::vector<int> steps;
    for (std::size_t at = log.find(step); at != std::string::npos; at = log.find(step, at + step.size()))
        steps.push_back(std::stoi(log.substr(at + step.size(), 12)));
    return steps;
}

// A new player's first session on the road: play is pressed, the map
// reached, the first level started and won, the map reached again; the save
// then expects the second level's start window.
TEST(TutorialFunnelRoad, AFirstSessionReportsTheOpeningInOrder) {
    GameProcess game;
    game.GiveConsent();
    const GameRun first = game.Run("--headless --play-road");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_NE(first.output.find("level=level_001_01 result=won"), std::string::npos) << first.output;
    EXPECT_EQ(FunnelSteps(first.output), (std::vector<int>{-1, 1, 2, 3, 4}));
    EXPECT_NE(ReadFile(game.DataFolder() / "velmoran" / "save.xml").find(R"(analitics_id="5")"), std::string::npos);
}

}  // namespace
}  // namespace Testing
