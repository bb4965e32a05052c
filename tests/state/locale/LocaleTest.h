#pragma once
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "platform/Asset.h"
#include "platform/Resources.h"
#include "state/StateController.h"
#include "state/locale/LocaleController.h"
#include "tests/state/GameStateTest.h"

namespace LocaleTesting {

// A game state on a chosen device language, with text tables of the test's
// own in place of the shipped ones where it asks for them, and the locale's
// log lines let through.
class LocaleTest : public StateTesting::GameStateTest {
protected:
    LocaleTest() {
        if (const char* value = std::getenv("LC_ALL")) savedLcAll_ = value;
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::State, Quenzal::Utils::LogTag::Locale});
    }
    ~LocaleTest() override {
        state.reset();
        for (const auto& path : replaced_) Engine::Resources::UnregisterAsset(path);
        if (savedLcAll_)
            ::setenv("LC_ALL", savedLcAll_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }

    // "de_DE.UTF-8", "uk_UA" ...
    static void SetDeviceLanguage(const char* locale) { ::setenv("LC_ALL", locale, 1); }

    // The table resource of the language ("English", "Russian") holds `text`.
    void SetTable(const std::string& language, const std::string& text) {
        const std::string path = "Localization/Localization" + language;
        Engine::Resources::RegisterAsset(path, std::make_shared<Engine::TextAsset>(text));
        replaced_.push_back(path);
    }

    static Quenzal::State::LocaleController& Locale() {
        return *Quenzal::State::StateController<Quenzal::State::LocaleController>::Instance();
    }

private:
    std::optional<std::string> savedLcAll_;
    std::vector<std::string> replaced_;
};

}  // namespace LocaleTesting
