#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/Runtime.h"

namespace Testing {

// A fresh engine per test: a Runtime on a VirtualClock, an empty temporary
// persistent data folder (removed afterwards), the repository's content/
// folder as content root (so an empty preference store), the platform log's
// output switched off and captured, and the global random stream seeded with 1.
// The runtime ends (quit, then every object's removal steps) in this base's
// destructor, after a deriving fixture's own members are gone: components
// that write into fixture state while quitting or being removed should share
// that state (std::shared_ptr) rather than point into the fixture.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::VirtualClock& clock() { return *runtime_->GetVirtualClock(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    void Frames(int count, double dt = 1.0 / 60) { runtime_->RunFrames(count, dt); }

    struct LogLine {
        std::string text;
        Engine::LogType type;
    };
    // Every platform log message since the test began.
    const std::vector<LogLine>& Logged() const { return logged_; }
    bool LoggedContaining(const std::string& fragment) const;
    // How many errors and exceptions were logged; with a fragment, only
    // those whose text holds it.
    std::size_t ErrorsLogged(std::string_view fragment = {}) const;
    // A restart: ends the runtime (quit, then every object's removal steps)
    // and starts a fresh one, by default on the same data folder (so the
    // preferences are read again) and content folder.
    void Restart() { Restart(Options()); }
    void Restart(Engine::RuntimeOptions options);
    // The test's runtime options: its data folder and the repository's content.
    Engine::RuntimeOptions Options() const;

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::vector<LogLine> logged_;
    int logToken_ = 0;
};

}  // namespace Testing
