/*
 * Runs the Files functions against a real temporary folder and checks name rules, folder choice,
 * plain reads and writes, and the durable replace. Results are read back through Files, or through
 * RawBytes where the exact bytes or location matter. Failures are provoked by an injector that is
 * asked at named steps and makes a step fail by returning true. It belongs to the running engine,
 * so tests clear it before inspecting files, or restart.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;
using Engine::FileError;

// An engine on a fresh temporary data folder.
class FilesTest : public Testing::EngineTest {
protected:
    // Goes around Files, so a byte order mark or a wrong folder can't be hidden by the code under
    // test. A missing file reads as an empty string here.
    std::string RawBytes(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A restart on another data folder; an empty one is the per-user default
    // folder of the product named `product`.
    void RestartOn(const fs::path& folder, const std::string& product = "") {
        Engine::RuntimeOptions options = Options();
        options.dataFolder = folder;
        options.product.dataFolderName = product;
        Restart(std::move(options));
    }

    // Stays on the fixture's own folder after RestartOn, so paths in the tests are relative to it
    // and not to the folder in use.
    const fs::path& folder_ = dataDir();
};

// True only when the action throws a FileError of the wanted kind: `io` true for failures of the
// file system, false for refused names. No exception gives false, and one of another type passes
// through and fails the test.
bool ThrowsIo(const std::function<void()>& action, bool io) {
    try {
        action();
    } catch (const FileError& error) {
        return error.IsIo() == io;
    }
    return false;
}

TEST_F(FilesTest, PathForRefusesAnythingButAPlainName) {
    // Empty and dot names, and separators of either kind at the start, in the middle or at the
    // end.
    for (const char* bad : {"", ".", "..", "a/b", "/etc/passwd", "../up", "a\\b", "sub/"}) {
        EXPECT_TRUE(ThrowsIo([&] { Files::PathFor(bad); }, false)) << bad;
    }
    EXPECT_EQ(Files::PathFor("save.xml.bac"), folder_ / "save.xml.bac");
    // Two dots inside a longer name are allowed, so the check can't simply search for "..".
    EXPECT_EQ(Files::PathFor("a..b"), folder_ / "a..b");
}

TEST_F(FilesTest, BadNameIsRefusedByEveryOperation) {
    EXPECT_TRUE(ThrowsIo([] { Files::WriteAllText("../x", "t"); }, false));
    EXPECT_TRUE(ThrowsIo([] { Files::ReadAllText("/x"); }, false));
    std::string error;
    // Unlike the calls above, ReplaceDurably reports a refusal through its result and the error
    // text, not by throwing.
    EXPECT_FALSE(Files::ReplaceDurably("a/b", "t", "a.tmp", std::nullopt, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, DefaultFolderFollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may go stale once setenv changes the
    // variable.
    const std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_DATA_HOME", (folder_ / "xdg").c_str(), 1);
    RestartOn({}, "some-game");
    EXPECT_EQ(Files::PersistentDataPath(), folder_ / "xdg" / "some-game");
    // The folder already exists here although no file has been written to it.
    EXPECT_TRUE(fs::is_directory(folder_ / "xdg" / "some-game"));
    // Without a product name there is no default to fall back on.
    RestartOn({});
    EXPECT_THROW(Files::PersistentDataPath(), std::logic_error);

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (folder_ / "home").c_str(), 1);
    RestartOn({}, "some-game");
    EXPECT_EQ(Files::PersistentDataPath(), folder_ / "home" / ".local" / "share" / "some-game");

    ::setenv("HOME", oldHome.c_str(), 1);
    // If the variable was unset at the start there is nothing to restore: the unsetenv above has
    // left it that way.
    if (savedXdg) ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
}

TEST_F(FilesTest, ConfiguredFolderIsCreatedOnDemand) {
    // Neither level exists yet, so the first write has to create both "deep" and "data".
    RestartOn(folder_ / "deep" / "data");
    Files::WriteAllText("a.txt", "x");
    EXPECT_EQ(RawBytes("deep/data/a.txt"), "x");
}

TEST_F(FilesTest, TextRoundTripsAsUtf8WithoutByteOrderMark) {
    Files::WriteAllText("t.txt", "Привет");
    EXPECT_EQ(RawBytes("t.txt"), "Привет");
    EXPECT_EQ(Files::ReadAllText("t.txt"), "Привет");

    // Written with a plain stream because WriteAllText adds no mark. The last escape ends at '<',
    // which is not a hex digit, so exactly three bytes precede the text.
    std::ofstream(folder_ / "bom.txt", std::ios::binary) << "\xEF\xBB\xBF<root/>";
    EXPECT_EQ(Files::ReadAllText("bom.txt"), "<root/>");

    // Overwriting with nothing must empty the file, not leave the earlier text in place.
    Files::WriteAllText("t.txt", "");
    EXPECT_EQ(Files::ReadAllText("t.txt"), "");
}

TEST_F(FilesTest, AppendCreatesThenExtends) {
    Files::AppendAllText("log.txt", "one\n");
    Files::AppendAllText("log.txt", "two\n");
    EXPECT_EQ(Files::ReadAllText("log.txt"), "one\ntwo\n");
}

TEST_F(FilesTest, MissingFileIsAnIoError) {
    EXPECT_TRUE(ThrowsIo([] { Files::ReadAllText("absent.txt"); }, true));
    EXPECT_TRUE(ThrowsIo([] { Files::Copy("absent.txt", "b.txt"); }, true));
    EXPECT_TRUE(ThrowsIo([] { Files::Rename("absent.txt", "b.txt"); }, true));
    EXPECT_FALSE(Files::Exists("absent.txt"));
    // Deleting an absent file is quiet; Prepare below relies on this when it clears names that may
    // not exist.
    EXPECT_NO_THROW(Files::Delete("absent.txt"));
}

TEST_F(FilesTest, CopyAndRenameOverwriteWhileMoveNeedsAnAbsentTarget) {
    Files::WriteAllText("a", "A");
    Files::WriteAllText("b", "B");
    Files::Copy("a", "b");
    EXPECT_EQ(Files::ReadAllText("b"), "A");
    EXPECT_EQ(Files::ReadAllText("a"), "A");

    Files::WriteAllText("c", "C");
    // A refused move must leave both files as they were: "a" keeps "A" and "c" keeps "C".
    EXPECT_TRUE(ThrowsIo([] { Files::Move("c", "a"); }, true));
    EXPECT_EQ(Files::ReadAllText("a"), "A");
    EXPECT_EQ(Files::ReadAllText("c"), "C");
    Files::Move("c", "d");
    EXPECT_FALSE(Files::Exists("c"));
    EXPECT_EQ(Files::ReadAllText("d"), "C");

    // Same kind of call as the refused move, but Rename replaces the existing target, so "a" goes
    // from "A" to "C".
    Files::Rename("d", "a");
    EXPECT_EQ(Files::ReadAllText("a"), "C");
    EXPECT_FALSE(Files::Exists("d"));

    Files::Delete("a");
    EXPECT_FALSE(Files::Exists("a"));
}

TEST_F(FilesTest, ReplaceKeepsThePreviousVersionAsBackup) {
    // On a first save there is no previous version, so no backup appears, and the temporary name
    // is gone after success.
    ASSERT_TRUE(Files::ReplaceDurably("save.xml", "v1", "save.xml.tmp", "save.xml.bac"));
    EXPECT_EQ(Files::ReadAllText("save.xml"), "v1");
    EXPECT_FALSE(Files::Exists("save.xml.bac"));
    EXPECT_FALSE(Files::Exists("save.xml.tmp"));

    ASSERT_TRUE(Files::ReplaceDurably("save.xml", "v2", "save.xml.tmp", "save.xml.bac"));
    EXPECT_EQ(Files::ReadAllText("save.xml"), "v2");
    EXPECT_EQ(Files::ReadAllText("save.xml.bac"), "v1");

    // The backup is one version deep: after v3 it holds v2, and v1 is gone.
    ASSERT_TRUE(Files::ReplaceDurably("save.xml", "v3", "save.xml.tmp", "save.xml.bac"));
    EXPECT_EQ(Files::ReadAllText("save.xml.bac"), "v2");

    // Without a backup name the old backup is left alone, so it still holds v2 and not v3.
    ASSERT_TRUE(Files::ReplaceDurably("save.xml", "v4", "save.xml.tmp", std::nullopt));
    EXPECT_EQ(Files::ReadAllText("save.xml"), "v4");
    EXPECT_EQ(Files::ReadAllText("save.xml.bac"), "v2");
}

// The file set before a save, and what a failed save may leave behind.
struct ReplaceCase {
    const char* label;
    // Null when there is no file before the save.
    std::optional<std::string> current;
    // Null when the save is made without a backup.
    std::optional<std::string> backupName;
};
// GoogleTest finds this by argument lookup and prints the label instead of the raw bytes of the
// struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.label; }

// Runs one save per possible point of failure. Prepare resets the files, an injector is set, Save
// runs, the injector is cleared, and Readable tells what content survived.
class ReplaceFaultTest : public FilesTest, public ::testing::WithParamInterface<ReplaceCase> {
protected:
    void Prepare() {
        for (const char* name : {"save.xml", "save.xml.tmp", "save.xml.bac"}) Files::Delete(name);
        if (GetParam().current) Files::WriteAllText("save.xml", *GetParam().current);
        // The text differs from "old", so a reader who ends up with this outdated backup is
        // noticed.
        if (GetParam().current && GetParam().backupName) Files::WriteAllText("save.xml.bac", "older");
    }
    bool Save(std::string* error = nullptr) {
        const auto& backup = GetParam().backupName;
        // The view points into the test parameter, which outlives the call.
        return Files::ReplaceDurably("save.xml", "new", "save.xml.tmp",
                                     backup ? std::optional<std::string_view>(*backup) : std::nullopt, error);
    }
    int CountSteps() {
        Prepare();
        int steps = 0;
        // The comma expression counts the question and then answers false, so the save runs
        // through and shows how many steps it has.
        Files::SetFaultInjector([&](std::string_view) { return ++steps, false; });
        EXPECT_TRUE(Save());
        // Cleared before returning, since the injector refers to the local `steps`.
        Files::SetFaultInjector({});
        return steps;
    }
    // What a reader finds: the file under its name, else its backup.
    std::optional<std::string> Readable() {
        if (Files::Exists("save.xml")) return Files::ReadAllText("save.xml");
        if (GetParam().backupName && Files::Exists("save.xml.bac")) return Files::ReadAllText("save.xml.bac");
        return std::nullopt;
    }
};

TEST_P(ReplaceFaultTest, AFailureAtAnyStepLeavesOldOrNewContent) {
    const int steps = CountSteps();
    // With no steps the loops below would check nothing and still pass.
    ASSERT_GT(steps, 0);
    // A single failure leaves later steps working; a lasting one also hits whatever is tried
    // afterwards. With failAt 2, the first mode fails step 2 alone, the second fails step 2 and
    // all that follow.
    for (bool failLaterStepsToo : {false, true}) {
        for (int failAt = 1; failAt <= steps; ++failAt) {
            // The previous round stopped partway through a save, so the files are reset each time.
            Prepare();
            int step = 0;
            Files::SetFaultInjector([&](std::string_view) {
                ++step;
                return failLaterStepsToo ? step >= failAt : step == failAt;
            });
            std::string error;
            const bool saved = Save(&error);
            // Must come before Readable, which reads through Files, and before `step` goes out of
            // scope.
            Files::SetFaultInjector({});

            SCOPED_TRACE(::testing::Message() << "step " << failAt << (failLaterStepsToo ? " onwards" : " only"));
            EXPECT_FALSE(saved);
            EXPECT_FALSE(error.empty());
            const std::optional<std::string> found = Readable();
            if (found) {
                // New content is accepted even though the save reported failure, as the failing
                // step may come after the new file is in place. When there was no file before, the
                // comparison with a null `current` is false, so only "new" passes.
                EXPECT_TRUE(*found == "new" || found == GetParam().current) << *found;
            } else {
                EXPECT_FALSE(GetParam().current.has_value()) << "the previous content is lost";
            }
        }
    }
}

// The labels become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReplaceFaultTest,
                         ::testing::Values(ReplaceCase{"WithBackup", "old", "save.xml.bac"},
                                           ReplaceCase{"WithoutBackup", "old", std::nullopt},
                                           ReplaceCase{"FirstSave", std::nullopt, "save.xml.bac"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FilesTest, FailedFinalRenameRestoresTargetAndBackup) {
    Files::WriteAllText("save.xml", "old");
    Files::WriteAllText("save.xml.bac", "older");
    Files::SetFaultInjector([](std::string_view step) { return step == "rename"; });
    std::string error;
    EXPECT_FALSE(Files::ReplaceDurably("save.xml", "new", "save.xml.tmp", "save.xml.bac", &error));
    Files::SetFaultInjector({});
    EXPECT_NE(error.find("rename"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAllText("save.xml"), "old");
    // The backup has already moved on from "older" to "old" by the time the save gives up, and the
    // new text is still under the temporary name.
    EXPECT_EQ(Files::ReadAllText("save.xml.bac"), "old");
    EXPECT_EQ(Files::ReadAllText("save.xml.tmp"), "new");
}

TEST_F(FilesTest, FaultInjectorAlsoReachesPlainWriters) {
    // Both plain writers ask the injector at a step called "write", and report it as an I/O error.
    Files::SetFaultInjector([](std::string_view step) { return step == "write"; });
    EXPECT_TRUE(ThrowsIo([] { Files::WriteAllText("a.txt", "x"); }, true));
    EXPECT_TRUE(ThrowsIo([] { Files::AppendAllText("a.txt", "x"); }, true));
}

// --- Files that are not what they seem -----------------------------------------

struct OddFileCase {
    const char* label;
    // Puts the odd entry at the given path. It returns nothing, which ASSERT_EQ needs of a
    // function it is used in.
    std::function<void(const fs::path&)> make;
};

class OddFileTest : public FilesTest, public ::testing::WithParamInterface<OddFileCase> {};

// Each would block, read without end or fail strangely if opened as a file.
TEST_P(OddFileTest, IsNeitherReadNorWrittenThrough) {
    GetParam().make(folder_ / "save.xml");
    EXPECT_FALSE(Files::Exists("save.xml"));
    EXPECT_TRUE(ThrowsIo([] { Files::ReadAllText("save.xml"); }, true));

    // Now the odd entry sits at the temporary name. The save has to fail instead of writing into
    // it, and the target must not appear.
    GetParam().make(folder_ / "save.xml.tmp");
    std::string error;
    EXPECT_FALSE(Files::ReplaceDurably("data.xml", "new", "save.xml.tmp", std::nullopt, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::Exists("data.xml"));
}

// Opening a pipe without a writer would block, /dev/zero never ends, and a folder opens but can't
// be read as a file.
INSTANTIATE_TEST_SUITE_P(
    Files, OddFileTest,
    ::testing::Values(OddFileCase{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      OddFileCase{"LinkToDevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
                      OddFileCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FilesTest, ReadsAreCappedEvenWhenTheSizeIsUnknown) {
    Files::WriteAllText("ten.txt", "0123456789");
    // The cap is inclusive: ten bytes pass with a cap of 10, while 9 throws instead of returning a
    // shortened text.
    EXPECT_EQ(Files::ReadAllText("ten.txt", 10), "0123456789");
    EXPECT_TRUE(ThrowsIo([] { Files::ReadAllText("ten.txt", 9); }, true));

    // A regular file that reports no size, yet holds more than the cap.
    fs::create_symlink("/proc/self/maps", folder_ / "maps");
    EXPECT_TRUE(ThrowsIo([] { Files::ReadAllText("maps", 16); }, true));
    // The default cap lets the same file through. It also shows that a link to a regular file is
    // followed, and that a reported size of zero is not taken to mean empty.
    EXPECT_FALSE(Files::ReadAllText("maps").empty());
}

TEST_F(FilesTest, EachRuntimeHasItsOwnFolderAndFaultInjector) {
    Files::WriteAllText("kept.txt", "here");
    // Fails every step, so the write after the restart succeeds only if the new runtime has
    // dropped this injector.
    Files::SetFaultInjector([](std::string_view) { return true; });
    Restart();
    EXPECT_NO_THROW(Files::WriteAllText("b.txt", "x"));
    EXPECT_EQ(Files::ReadAllText("kept.txt"), "here");
}

}  // namespace
