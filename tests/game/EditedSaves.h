#pragma once
// Saves of a game's data folder changed between two runs, as a player's
// progress would have changed them (through EditSaves).
#include <functional>
#include <initializer_list>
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

// The tutorials saved as finished.
inline void SeeTutorials(pugi::xml_node root, std::initializer_list<const char*> ids) {
    pugi::xml_node tutorials = root.child("tutorial") ? root.child("tutorial") : root.append_child("tutorial");
    for (const char* id : ids) {
        pugi::xml_node seen = tutorials.find_child_by_attribute("tutorial", "id", id);
        if (!seen) {
            seen = tutorials.append_child("tutorial");
            seen.append_attribute("id") = id;
        }
        if (!seen.attribute("value")) seen.append_attribute("value");
        seen.attribute("value").set_value("True");
    }
}

// The map's introductions saved as seen, so that their windows stay out of
// the map's start-up in tests about something else.
inline void SeeMapIntroductions(pugi::xml_node root) {
    SeeTutorials(root, {"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp", "map_introduce_win_streak",
                        "map_introduce_piggy_bank", "map_introduce_tasks"});
}

// An attribute of a saved element set, the element and attribute made when missing.
inline void SetSaved(pugi::xml_node root, const char* element, const char* attribute, const char* value) {
    pugi::xml_node node = root.child(element) ? root.child(element) : root.append_child(element);
    if (!node.attribute(attribute)) node.append_attribute(attribute);
    node.attribute(attribute).set_value(value);
}

// The story's dialogues due so far saved as shown, for tests about something else.
inline void SeeStoryDialogues(pugi::xml_node root) {
    for (pugi::xml_node dialogue : root.child("dialogues").children()) dialogue.attribute("state").set_value("SHOWN");
}

// Levels 2 to 5 won after the first, with the map's other start-up windows
// seen: the introductions, the story, the daily task window (open at the
// map's start once the tasks unlock) and the cinema's own opening.
inline void WonUpToLevelSix(pugi::xml_node root) {
    SeeMapIntroductions(root);
    SeeStoryDialogues(root);
    for (const char* level : {"level_002_01", "level_003_01", "level_004_01", "level_005_01"})
        SetLevelState(root, level, "COMPLETED");
    SetLevelState(root, "level_006_01", "ACTIVE");
    SetSaved(root, "daily_tasks", "is_shown", "True");
    SetSaved(root, "witch_cinema", "is_skipped", "True");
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
