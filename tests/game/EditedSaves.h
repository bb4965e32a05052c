#pragma once
// Saves of a game's data folder changed between two runs, as a player's
// progress would have changed them (through EditSaves).
#include <functional>
#include <future>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"

namespace Testing {

inline void SetLevelState(pugi::xml_node root, const char* level, const char* state) {
    root.child("progress").find_child_by_attribute("levels_progress", "id", level).attribute("state").set_value(state);
}

// The road's player wins the first level; the game then runs in the window.
struct MapRun {
    std::future<GameRun> running;
    unsigned long window = 0;
};
inline MapRun AfterTheFirstLevel(const GameProcess& game, const std::function<void(pugi::xml_node root)>& edit) {
    const GameRun road = game.Run("--headless --play-road");
    EXPECT_NE(road.output.find("result=won"), std::string::npos) << road.output;
    EXPECT_TRUE(EditSaves(game, edit));
    MapRun run;
    run.running = std::async(std::launch::async, [&game] { return game.Run(""); });
    run.window = WaitForTitle(game.DataFolder() / "velmoran" / "save.xml");
    return run;
}

}  // namespace Testing
