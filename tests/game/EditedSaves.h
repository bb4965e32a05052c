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

// A tutorial or introduction saved as seen.
inline void SeeTutorial(pugi::xml_node root, const char* id) {
    pugi::xml_node tutorials = root.child("tutorial") ? root.child("tutorial") : root.append_child("tutorial");
    pugi::xml_node seen = tutorials.find_child_by_attribute("tutorial", "id", id);
    if (!seen) {
        seen = tutorials.append_child("tutorial");
        seen.append_attribute("id") = id;
    }
    if (!seen.attribute("value")) seen.append_attribute("value");
    seen.attribute("value").set_value("True");
}

// The map's introductions saved as seen, so that their windows stay out of
// the map's start-up in tests about something else.
inline void SeeMapIntroductions(pugi::xml_node root) {
    for (const char* id : {"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp", "map_introduce_win_streak",
                           "map_introduce_piggy_bank", "map_introduce_tasks"})
        SeeTutorial(root, id);
}

// The story's dialogues due so far saved as shown, for tests about something else.
inline void SeeStoryDialogues(pugi::xml_node root) {
    for (pugi::xml_node dialogue : root.child("dialogues").children()) dialogue.attribute("state").set_value("SHOWN");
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
