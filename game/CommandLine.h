#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Velmoran {

// The game binary's options:
//   --headless         no window, no sound, no input (also when there is no display)
//   --frames N         end after N game frames (headless default 300; windowed: until closed)
//   --screenshot FILE  write the last drawn frame as a PNG before exiting (needs a window)
//   --play-road        play the road of one level by itself, a line per step, then exit
//   --level ID         with --play-road: play level ID instead of the map's active one
//   --level-screenshots DIR  write pictures of the level as it plays (LevelScreenshots), the level
//                      played from a fixed seed (needs a window)
//   --seed N           every level plays from seed N (0 to 4294967295), as a level's start logs it
// An unknown option or a bad value is a logged error and is left out.
struct CommandLine {
    bool headless = false;
    std::optional<long> frames;
    std::filesystem::path screenshot;
    bool playRoad = false;
    std::string level;
    std::filesystem::path levelScreenshots;
    std::optional<uint32_t> seed;

    static CommandLine Parse(int argc, const char* const* argv);
};

}  // namespace Velmoran
