/*
 * Checks what the application reports about itself: its build identity, bundle id, development and
 * editor flags, device id and system language. The device id lives in a file in the runtime's data
 * folder, so those tests use the engine fixture and restart it to change folders. The flags and
 * locale variables belong to the whole process, so whatever changes them has to put them back.
 */
#include "platform/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/support/EngineTest.h"

namespace {

namespace Application = Engine::Application;
namespace Files = Engine::Files;
using Engine::SystemLanguage;

TEST(ApplicationTest, BuildIdentity) {
    EXPECT_EQ(Application::Version(), "3.14.0");
    EXPECT_EQ(Application::PlatformName(), "Linux");
}

TEST(ApplicationTest, TheBundleIdIsTheOneTheRuntimeWasGiven) {
    const Engine::Runtime runtime({.product = {.bundleId = "com.example.game"}});
    EXPECT_EQ(Application::BundleId(), "com.example.game");
}

// The two resets at the end show that a flag can be cleared and also leave the defaults for later
// tests. The checks before them are EXPECT, not ASSERT, so that a failure cannot skip the resets.
TEST(ApplicationTest, FlagsAreOffUntilSet) {
    EXPECT_FALSE(Application::IsDevelopmentBuild());
    EXPECT_FALSE(Application::IsEditor());
    Application::SetDevelopmentBuild(true);
    Application::SetEditor(true);
    EXPECT_TRUE(Application::IsDevelopmentBuild());
    EXPECT_TRUE(Application::IsEditor());
    Application::SetDevelopmentBuild(false);
    Application::SetEditor(false);
    EXPECT_FALSE(Application::IsDevelopmentBuild());
    EXPECT_FALSE(Application::IsEditor());
}

using DeviceIdTest = Testing::EngineTest;

TEST_F(DeviceIdTest, MadeOnceAndKeptInTheDataFolder) {
    const std::string id = Application::DeviceUniqueId();
    // The shape is a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(Application::DeviceUniqueId(), id);
    // The file holds the bare id, with no newline after it.
    EXPECT_EQ(Files::ReadAllText("device_id"), id);
}

TEST_F(DeviceIdTest, StoredIdIsReadBackAfterARestart) {
    // Written before the first query, the file plays the part of one left by an earlier run; its
    // trailing newline must not become part of the id.
    Files::WriteAllText("device_id", "stored-id\n");
    EXPECT_EQ(Application::DeviceUniqueId(), "stored-id");
}

// A file of nothing but whitespace counts as having no id, so a new one is made and written over
// it. Its 36 characters are 32 hex digits and 4 hyphens.
TEST_F(DeviceIdTest, BlankFileGetsAFreshId) {
    Files::WriteAllText("device_id", "  \n");
    const std::string id = Application::DeviceUniqueId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Files::ReadAllText("device_id"), id);
}

// Seeding twice with 11 gives the same first value. If making the id drew from the shared stream,
// the last line would get the second value instead.
TEST_F(DeviceIdTest, DoesNotDrawFromTheGameStream) {
    Engine::Random::InitState(11);
    const float expected = Engine::Random::Value();
    Engine::Random::InitState(11);
    Application::DeviceUniqueId();
    EXPECT_EQ(Engine::Random::Value(), expected);
}

// An id remembered across restarts would fail the first comparison. The plain restart goes back to
// the fixture's own folder, where the first id is still on file.
TEST_F(DeviceIdTest, EachDataFolderHasItsOwnId) {
    const std::string first = Application::DeviceUniqueId();
    Engine::RuntimeOptions other = Options();
    other.dataFolder = dataDir() / "other";
    Restart(std::move(other));
    EXPECT_NE(Application::DeviceUniqueId(), first);
    Restart();
    EXPECT_EQ(Application::DeviceUniqueId(), first);
}

// Sets the locale variables for one test and puts the old values back.
class SystemLanguageTest : public ::testing::Test {
protected:
    SystemLanguageTest() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so that
            // each can be restored as it was.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~SystemLanguageTest() override {
        // Saved values were pushed in the order of kNames, so one index serves both.
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else ::unsetenv(kNames[i]);
        }
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The constructor has cleared the other two variables, so LANG alone decides. Encoding and
// modifier suffixes are ignored and a hyphen separates as well as an underscore. The region
// matters for Chinese: TW is traditional, CN simplified, none the general value. Empty, C, POSIX
// and unknown names give English.
TEST_F(SystemLanguageTest, LanguageComesFromTheLocaleName) {
    const std::vector<std::pair<const char*, SystemLanguage>> cases = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},   {"de", SystemLanguage::German},
        {"uk_UA", SystemLanguage::Ukrainian},       {"be_BY@latin", SystemLanguage::Belarusian},
        {"en_GB.UTF-8", SystemLanguage::English},   {"pt-BR", SystemLanguage::Portuguese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},            {"nb_NO", SystemLanguage::Norwegian},
        {"", SystemLanguage::English},              {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},       {"POSIX", SystemLanguage::English},
        {"xx_YY", SystemLanguage::English},
    };
    for (const auto& [locale, expected] : cases) {
        ::setenv("LANG", locale, 1);
        EXPECT_EQ(Application::GetSystemLanguage(), expected) << locale;
    }
}

TEST_F(SystemLanguageTest, LcAllThenLcMessagesThenLang) {
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Russian);
    ::setenv("LC_ALL", "", 1);
    // LC_ALL is still set, but an empty value is passed over like a missing one.
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::French);
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::German);
    ::unsetenv("LANG");
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::English);
}

TEST(SystemLanguageNameTest, NamesAreTheEnumeratorNames) {
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::Russian), "Russian");
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    // The numbers are pinned as well as the names, so inserting or reordering enumerators fails
    // here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

TEST(SystemLanguageNameTest, EveryNameReadsBackAndReadingIsCaseSensitive) {
    const auto all = Engine::AllSystemLanguages();
    // 43 values numbered 0 to 42 without gaps, which lets the loop compare each value with its
    // index.
    ASSERT_EQ(all.size(), 43u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(all[i]), i);
        EXPECT_EQ(Engine::SystemLanguageFromName(Engine::SystemLanguageName(all[i])), all[i]);
    }
    // Lookup is exact: no case folding, no trimming, and a number in text is not taken as a name,
    // even though 10 is English.
    for (const char* bad : {"english", "ENGLISH", "", " English", "10"}) {
        EXPECT_EQ(Engine::SystemLanguageFromName(bad), std::nullopt) << bad;
    }
}

}  // namespace
