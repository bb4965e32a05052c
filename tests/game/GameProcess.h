#pragma once
// The game binary run as a player would, on the test's virtual display, with
// a data folder of its own.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace Testing {

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

class GameProcess {
public:
    GameProcess();
    ~GameProcess();

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Stores the privacy consent as accepted, as if a run before had asked.
    void GiveConsent() const;
    // Runs the game with `arguments` (shell words) and waits for it to end (three minutes at most).
    GameRun Run(const std::string& arguments) const;
    // From now on the game runs on a copy of its content in the data folder,
    // its definitions changed by `edit`; false (and the shipped content kept)
    // when the copy cannot be made.
    bool EditDefinitions(const std::function<void(pugi::xml_node root)>& edit);

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path content_;  // empty: the shipped content
};

// The whole text of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Runs the game headless until the title has saved, then replaces in the
// save each text by its replacement, in order; false (and the save untouched)
// when the run fails or a text is missing.
bool SaveWithReplaced(const GameProcess& game, const std::vector<std::pair<std::string, std::string>>& replacements);
// Runs the game headless until the title has saved, then gives the save the
// boosters element `boosters` in place of the title's empty one; false (and
// the save untouched) when the run or the save is not as expected.
bool SaveWithBoosters(const GameProcess& game, const std::string& boosters);

// Whether the game under test has its development store and videos: every
// build but Release, by the same switch the game itself is built with. Tests
// of purchases and videos skip elsewhere, saying so.
inline constexpr bool kDevelopmentGame = VELMORAN_DEVELOPMENT_BUILD;
inline constexpr const char* kNeedsDevelopmentGame =
    "needs the development store and videos, which a Release build of the game has not";

// The X window of the game's title "Velmoran", waiting up to half a minute for it (a
// sanitizer build among many window tests can take that long to start); 0 if none shows.
unsigned long WaitForGameWindow();
// The window's inner size in pixels; zeros when it cannot be read.
std::pair<int, int> WindowSize(unsigned long window);
// Sends the window what its close button sends.
void CloseWindow(unsigned long window);

struct Rgb {
    int r = 0, g = 0, b = 0;
};
// The colour the window shows now at a point of its own pixels; black when it
// cannot be read.
Rgb WindowPixel(unsigned long window, int x, int y);

// Both saves of the data folder, changed alike; false when one cannot be written.
bool EditSaves(const GameProcess& game, const std::function<void(pugi::xml_node root)>& edit);

}  // namespace Testing
