#pragma once
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Testing {

// A program of the given name put first on PATH while this lives: a script
// that writes its argument count and arguments, each followed by "|", to a
// file.
class FakeProgram {
public:
    FakeProgram(const std::filesystem::path& folder, const std::string& name)
        : bin_(folder / "bin"), heard_(folder / (name + ".heard")) {
        std::filesystem::create_directories(bin_);
        std::ofstream script(bin_ / name);
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << heard_.string() << ".tmp' && mv '" << heard_.string()
               << ".tmp' '" << heard_.string() << "'\n";
        script.close();
        std::filesystem::permissions(bin_ / name, std::filesystem::perms::owner_all);
        const char* old = std::getenv("PATH");
        oldPath_ = old ? old : "";
        setenv("PATH", (bin_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeProgram() { setenv("PATH", oldPath_.c_str(), 1); }
    FakeProgram(const FakeProgram&) = delete;
    FakeProgram& operator=(const FakeProgram&) = delete;

    bool WasRun() const { return std::filesystem::exists(heard_); }
    // What it heard, once it has written it (the guard ends a hung test).
    std::string Heard() const {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!WasRun() && std::chrono::steady_clock::now() < guard) {
        }
        std::ifstream in(heard_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path bin_;
    std::filesystem::path heard_;
    std::string oldPath_;
};

}  // namespace Testing
