#pragma once
#include <memory>
#include <vector>

#include "core/logging/Log.h"
#include "core/logging/LogSettings.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// An engine test whose logger starts afresh, by default letting every line
// through to the platform log (where the fixture captures it).
class LoggingTest : public EngineTest {
protected:
    LoggingTest() {
        Quenzal::Utils::Log::ResetState();
        auto settings = std::make_shared<Quenzal::Utils::Logger::LogSettings>();
        settings->SetTags(true, {});
        settings->SetTypes(true, {});
        settings->BuildHandlers = {Quenzal::Utils::HandlerType::PlatformHandler};
        settings->EditorHandlers = settings->BuildHandlers;
        InstallSettings(settings);
    }
    ~LoggingTest() override {
        Quenzal::Utils::Log::ResetState();
        Engine::Resources::UnregisterAsset("LogSettings");
        Engine::Application::SetEditor(false);
    }

    // Replaces the settings asset; takes effect at the logger's next set-up.
    void InstallSettings(std::shared_ptr<Quenzal::Utils::Logger::LogSettings> settings) {
        settings_ = settings;
        Engine::Resources::RegisterAsset("LogSettings", std::move(settings));
    }
    Quenzal::Utils::Logger::LogSettings& Settings() { return *settings_; }

    std::vector<std::string> LoggedTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : Logged()) texts.push_back(line.text);
        return texts;
    }

private:
    std::shared_ptr<Quenzal::Utils::Logger::LogSettings> settings_;
};

}  // namespace Testing
