#pragma once
// What the game's window shows at a moment of a test, kept as a picture.
#include <filesystem>
#include <string>

namespace Testing {

// Where a picture worth looking at after the run is kept: "pictures/<name>"
// in the folder the tests run in.
std::filesystem::path KeptPicture(const std::string& name);
// Writes the window's whole picture now as a PNG; false when it cannot.
bool SaveWindowPicture(unsigned long window, const std::filesystem::path& file);

}  // namespace Testing
