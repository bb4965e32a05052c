/*
 * Builds and ends the engine that a test runs on. The constructor makes the temporary folder, then
 * hooks the log, then starts the runtime, so that start-up messages are captured too. Restart
 * swaps only the runtime: the folder and the captured lines stay.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/Random.h"

namespace Testing {

namespace {

std::filesystem::path MakeTempFolder() {
    // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

std::filesystem::path ContentFolder() {
    if (const char* fromEnvironment = std::getenv("VELMORAN_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return VELMORAN_SOURCE_CONTENT_DIR;
}

}  // namespace

EngineTest::EngineTest() : dataDir_(MakeTempFolder()) {
    Engine::Debug::SetOutputEnabled(false);
    logToken_ = Engine::Debug::AddCallback(
        [this](const std::string& text, const std::string&, Engine::LogType type) { logged_.push_back({text, type}); });
    Restart();
}

EngineTest::~EngineTest() {
    // The runtime goes first: its objects' removal steps may still log or write files.
    runtime_.reset();
    Engine::Debug::RemoveCallback(logToken_);
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

bool EngineTest::LoggedContaining(const std::string& fragment) const {
    for (const auto& line : logged_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t EngineTest::ErrorsLogged(std::string_view fragment) const {
    std::size_t count = 0;
    for (const auto& line : logged_) {
        const bool error = line.type == Engine::LogType::Error || line.type == Engine::LogType::Exception;
        if (error && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

void EngineTest::Restart(Engine::RuntimeOptions options) {
    // Ended explicitly first; otherwise the new runtime would be built while the old one still
    // lived.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(std::move(options));
    Engine::Random::InitState(1);
}

Engine::RuntimeOptions EngineTest::Options() const {
    return {.dataFolder = dataDir_, .contentRoot = ContentFolder()};
}

}  // namespace Testing
