/*
 * Turns the program's arguments into a CommandLine in one left-to-right pass. Number values go
 * through two strict readers, other values are taken as they stand, and a bad or missing value is
 * logged while its field keeps what it held, so parsing carries on with the next argument.
 */
#include "game/CommandLine.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/Debug.h"

namespace Velmoran {

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves end short of the text's end and is refused. "0", "-5" and values too large for long
// give nullopt too.
std::optional<long> PositiveNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Unlike PositiveNumber this accepts 0. "4294967296" overflows uint32_t and "-1" has no unsigned
// reading, so both give nullopt.
std::optional<uint32_t> Seed(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--frames") {
            // The index moves on only when hasValue holds, which keeps the read inside argv. The
            // next argument is consumed even if it is an option itself: "--frames --headless" logs
            // an error and leaves headless false.
            const auto frames = hasValue ? PositiveNumber(argv[++i]) : std::nullopt;
            if (frames) line.frames = frames;
            else Engine::Debug::LogError("--frames needs a whole number above 0; the default frame limit holds");
        } else if (option == "--play-road") {
            line.playRoad = true;
        } else if (option == "--level") {
            if (hasValue) line.level = argv[++i];
            else Engine::Debug::LogError("--level needs a level id; the road plays the map's active level");
        } else if (option == "--seed") {
            const auto seed = hasValue ? Seed(argv[++i]) : std::nullopt;
            if (seed) line.seed = seed;
            else Engine::Debug::LogError("--seed needs a whole number from 0 to 4294967295; levels draw their own seeds");
        } else if (option == "--screenshot") {
            if (hasValue) line.screenshot = argv[++i];
            else Engine::Debug::LogError("--screenshot needs a file name; no screenshot is written");
        } else if (option == "--level-screenshots") {
            if (hasValue) line.levelScreenshots = argv[++i];
            else Engine::Debug::LogError("--level-screenshots needs a folder; no level screenshots are written");
        } else {
            Engine::Debug::LogError("Unknown option \"" + std::string(option) + "\" left out");
        }
    }
    return line;
}

}  // namespace Velmoran
