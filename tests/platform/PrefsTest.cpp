/*
 * Exercises a key-value store: typed reads with defaults, saving to prefs.json and loading it
 * back. Changes stay in memory until Save, and Restart plays the part of a new run, so the
 * persistence tests set, save, restart and then read. Bad values, bad files and failed saves are
 * logged and answered with a default or false, which is why many tests count the captured errors
 * as well as the results.
 */
#include "platform/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/Files.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
namespace Prefs = Engine::Prefs;
namespace Files = Engine::Files;

// A fresh data folder and an empty store, with the platform log captured.
class PrefsTest : public Testing::EngineTest {
protected:
    const fs::path& folder_ = dataDir();
};

TEST_F(PrefsTest, AbsentKeysReadAsTheDefault) {
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetString("missing", "x"), "x");
    EXPECT_FALSE(Prefs::HasKey("missing"));
}

TEST_F(PrefsTest, AKeyHoldingAnotherTypeReadsAsTheDefault) {
    Prefs::SetInt("n", 3);
    Prefs::SetFloat("f", 0.25f);
    Prefs::SetString("s", "text");
    EXPECT_EQ(Prefs::GetInt("n"), 3);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(Prefs::GetString("s"), "text");

    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    // No conversion between number types: the int 3 is not read as 3.0.
    EXPECT_EQ(Prefs::GetFloat("n", -1), -1);
    EXPECT_EQ(Prefs::GetString("n", "d"), "d");

    Prefs::SetString("n", "now text");
    EXPECT_EQ(Prefs::GetInt("n", -1), -1);
    EXPECT_EQ(Prefs::GetString("n"), "now text");

    // One error for each mismatched read: one on 'f', one on 's' and three on 'n'. The matching
    // reads add none.
    EXPECT_EQ(ErrorsLogged(), 5u);
    EXPECT_EQ(ErrorsLogged("'f' = 0.25"), 1u);
    EXPECT_EQ(ErrorsLogged("'s' = \"text\""), 1u);
    // The trailing space ends the number, so a longer one such as 30 would not match.
    EXPECT_EQ(ErrorsLogged("'n' = 3 "), 2u);
    EXPECT_EQ(ErrorsLogged("'n' = \"now text\""), 1u);
}

TEST_F(PrefsTest, AnIntOutsideItsRangeIsLoggedAndReadsAsTheDefault) {
    struct Case {
        int stored;
        int expected;
    };
    // Both bounds are inclusive, so 0 and 3 pass. Values outside are not clamped: -1 and 4 both
    // give the default 1, not 0 or 3.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{-1, 1}, Case{4, 1}, Case{2147483647, 1}}) {
        // The log keeps growing through the loop, so a case is measured against the count before
        // it.
        const std::size_t errorsBefore = ErrorsLogged();
        Prefs::SetInt("state", c.stored);
        EXPECT_EQ(Prefs::GetInt("state", 1, 0, 3), c.expected) << c.stored;
        const bool repaired = c.stored != c.expected;
        EXPECT_EQ(ErrorsLogged("'state' = " + std::to_string(c.stored)), repaired ? 1u : 0u) << c.stored;
        EXPECT_EQ(ErrorsLogged(), errorsBefore + (repaired ? 1u : 0u)) << c.stored;
    }
    EXPECT_EQ(Prefs::GetInt("absent", 2, 0, 3), 2);
    Prefs::SetString("text", "2");
    EXPECT_EQ(Prefs::GetInt("text", 1, 0, 3), 1);
    EXPECT_EQ(ErrorsLogged("'text' = \"2\""), 1u);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, SavedValuesSurviveARestartWithTheirTypes) {
    Prefs::SetInt("Settings_MusicOn_Pref", 1);
    Prefs::SetInt("negative", -42);
    // A float without a fraction must keep its type in the file. If it came back as an int,
    // GetFloat would miss it and the last check below would get 2 instead of -1.
    Prefs::SetFloat("whole", 2.0f);
    Prefs::SetFloat("fraction", 0.1f);
    Prefs::SetString("com.brelcore.gdpr.state", "Accepted");
    Prefs::SetString("unicode", "Привет \"quoted\"");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(folder_ / "prefs.json"));

    Restart();
    EXPECT_EQ(Prefs::GetInt("Settings_MusicOn_Pref"), 1);
    EXPECT_EQ(Prefs::GetInt("negative"), -42);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Prefs::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Prefs::GetString("com.brelcore.gdpr.state"), "Accepted");
    EXPECT_EQ(Prefs::GetString("unicode"), "Привет \"quoted\"");
    // Counted before the last read, which logs a type mismatch of its own.
    EXPECT_EQ(ErrorsLogged(), 0u);
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnRestart) {
    Prefs::SetInt("kept", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("kept", 2);
    Prefs::SetInt("dropped", 3);
    Restart();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_FALSE(Prefs::HasKey("dropped"));
}

TEST_F(PrefsTest, CorruptFileIsLoggedTreatedAsEmptyAndKeptUntilSave) {
    // A cut-off object, an array, an empty file, bytes that are not UTF-8 and a bare number. The
    // array and the number are valid JSON, so parsing is not enough: the top level must be an
    // object.
    for (const std::string corrupt : {"{\"a\": 1", "[1, 2]", "", "\xff\xfe garbage", "42"}) {
        const std::size_t errorsBefore = ErrorsLogged();
        Files::WriteAllText("prefs.json", corrupt);
        Restart();
        EXPECT_FALSE(Prefs::HasKey("a")) << corrupt;
        EXPECT_EQ(ErrorsLogged(), errorsBefore + 1) << corrupt;

        Prefs::SetInt("a", 5);
        // Setting a value touches memory alone, so the unreadable text is still on disk for
        // someone to recover until Save replaces it.
        EXPECT_EQ(Files::ReadAllText("prefs.json"), corrupt);
    }
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 5);
}

TEST_F(PrefsTest, EntriesOfUnsupportedTypesAreSkipped) {
    Files::WriteAllText("prefs.json",
                        R"({"int": 4, "bool": true, "null": null, "list": [1], "big": 3000000000,)"
                        R"( "small": -3000000000, "text": "t"})");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int"), 4);
    EXPECT_EQ(Prefs::GetString("text"), "t");
    // 3000000000 is above 2147483647, the largest 32-bit int, and -3000000000 is below the
    // smallest. Both are dropped rather than wrapped into a wrong value.
    for (const char* key : {"bool", "null", "list", "big", "small"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(ErrorsLogged(), 5u);
    for (const char* named : {"'bool' = true", "'null' = null", "'list' = [1]", "'big' = 3000000000",
                              "'small' = -3000000000"}) {
        EXPECT_EQ(ErrorsLogged(named), 1u) << named;
    }
}

TEST_F(PrefsTest, FailedSaveIsLoggedAndKeepsTheFile) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("a", 2);
    // Returning true for a step makes it fail. The failure comes before the old file is replaced,
    // so memory holds 2 while the restart reads back 1.
    Files::SetFaultInjector([](std::string_view step) { return step == "fsync"; });
    EXPECT_FALSE(Prefs::Save());
    Files::SetFaultInjector({});
    EXPECT_EQ(ErrorsLogged(), 1u);
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, TextThatIsNotUtf8StillSaves) {
    // The byte 0xff cannot occur in UTF-8, and the JSON library by default throws when it writes
    // such text. One bad string must not stop the other keys from being saved; what the string
    // turns into is left open here.
    Prefs::SetString("bytes", "ok\xff");
    Prefs::SetInt("other", 9);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_TRUE(Prefs::HasKey("bytes"));
    EXPECT_EQ(Prefs::GetInt("other"), 9);
}

TEST_F(PrefsTest, SavedFileIsAPlainJsonObject) {
    Prefs::SetInt("EnableFileLogging", 1);
    Prefs::SetString("FileLogTags", "Window|Event");
    ASSERT_TRUE(Prefs::Save());
    // Compared as parsed documents, so key order and spacing are free to change.
    const auto document = nlohmann::json::parse(Files::ReadAllText("prefs.json"));
    EXPECT_EQ(document, nlohmann::json::parse(R"({"EnableFileLogging": 1, "FileLogTags": "Window|Event"})"));
}

TEST_F(PrefsTest, SaveWritesOnlyWhenAValueChanged) {
    // Removing the file first makes its presence afterwards the proof of a write. Save returns
    // true in both cases, so its result cannot tell them apart.
    const auto saveWrites = [] {
        Files::Delete("prefs.json");
        EXPECT_TRUE(Prefs::Save());
        return Files::Exists("prefs.json");
    };
    EXPECT_FALSE(saveWrites());  // nothing set yet
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(saveWrites());
    EXPECT_FALSE(saveWrites());
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("never set");
    Prefs::DeleteAll();
    // The store is already empty here, and this call must not cancel the write that the first one
    // made due.
    Prefs::DeleteAll();
    EXPECT_TRUE(saveWrites());  // the first DeleteAll changed something
    // The changes build on one another: int 2, float 2, text "2", then no key. A new type counts
    // as a change even when the value looks equal. Running a change a second time leaves the store
    // as it was, so nothing is written.
    for (const auto& change : std::vector<std::function<void()>>{
             [] { Prefs::SetInt("a", 2); }, [] { Prefs::SetFloat("a", 2); }, [] { Prefs::SetString("a", "2"); },
             [] { Prefs::DeleteKey("a"); }}) {
        change();
        EXPECT_TRUE(saveWrites());
        change();
        EXPECT_FALSE(saveWrites());
    }
}

// With a writer the file's text goes to it, once per change, and nothing is
// written here; without one again, Save writes here.
TEST_F(PrefsTest, AWriterTakesTheTextInPlaceOfTheFile) {
    std::vector<std::string> handed;
    Prefs::SetWriter([&handed](const std::string& name, std::string text) { handed.push_back(name + " " + text); });
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::Save());
    ASSERT_EQ(handed.size(), 1u);
    // The name has no space in it, so the first space divides name from text.
    EXPECT_EQ(nlohmann::json::parse(handed[0].substr(handed[0].find(' ') + 1)), nlohmann::json({{"a", 1}}));
    EXPECT_EQ(handed[0].substr(0, handed[0].find(' ')), "prefs.json");
    EXPECT_FALSE(Files::Exists("prefs.json"));

    Prefs::SetWriter({});
    // A new change is needed, since the earlier one was handed over and left nothing to save.
    Prefs::SetInt("a", 2);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Files::Exists("prefs.json"));
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(PrefsTest, AFailedSaveIsTriedAgainByTheNextSave) {
    Prefs::SetInt("a", 1);
    // No value is set between the two saves, so the second one writes only if the failed one left
    // the change pending.
    Files::SetFaultInjector([](std::string_view step) { return step == "rename"; });
    EXPECT_FALSE(Prefs::Save());
    Files::SetFaultInjector({});
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, OversizedFileIsLoggedAndTheDefaultsKept) {
    // Well-formed JSON with 1,048,576 bytes of padding, so its size is the reason it is refused,
    // not its content.
    const std::string big = R"({"a": 1, "pad": ")" + std::string(1 << 20, 'x') + R"("})";
    Files::WriteAllText("prefs.json", big);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", 7), 7);
    EXPECT_EQ(ErrorsLogged(), 1u);
    EXPECT_EQ(ErrorsLogged("prefs.json"), 1u);
    EXPECT_EQ(Files::ReadAllText("prefs.json").size(), big.size());
}

}  // namespace
