#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>

#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/StoryStateTest.h"

// The data folder and the saves, as the game creates them: the player's
// alone, and never a save the game would refuse to read.
namespace StoryTesting {
namespace {

using Quenzal::State::GameState;
using Quenzal::State::SaveDocument;

class SaveFileModesTest : public StoryStateTest {};

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST_F(SaveFileModesTest, TheDataFolderAndTheSavesAreThePlayersAloneWhateverTheUmask) {
    const std::filesystem::path save = GameState::GetStatePath(SaveDocument::Global);
    std::filesystem::remove_all(save.parent_path());
    const mode_t old = ::umask(0);
    Start();
    ::umask(old);
    StateTesting::FlushSaves();
    EXPECT_EQ(ModeOf(save.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(save), 0600u);
    EXPECT_EQ(ModeOf(GameState::GetStatePath(SaveDocument::Local)), 0600u);
}

// A folder an older build or the player left open to others is closed at
// the next start, its files with it, and the change is logged.
TEST_F(SaveFileModesTest, AnExistingFolderOpenToOthersIsClosedAtStartUpWhateverTheUmask) {
    const std::filesystem::path save = GameState::GetStatePath(SaveDocument::Global);
    Start();
    Container::Destroy();
    const mode_t old = ::umask(0);
    const std::filesystem::path other = save.parent_path() / "notes.txt";
    WriteFile("notes.txt", "mine");
    for (const auto& [path, mode] : {std::pair{save.parent_path(), 0777}, {save, 0666}, {other, 0644}})
        ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(mode)), 0) << path;

    Restart();
    SetClock(DateTime(2027, 3, 1, 12, 0, 0));
    Start();
    ::umask(old);
    // The start's saves are written meanwhile, and a save between its backup
    // and its new copy is no file for a moment.
    StateTesting::FlushSaves();
    EXPECT_EQ(ModeOf(save.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(save), 0600u);
    EXPECT_EQ(ModeOf(other), 0600u);
    EXPECT_TRUE(LoggedContaining("closed 3 entries open to others"));
}

// Unknown entries are dropped on load, not carried along: a save padded with
// them shrinks at the next write and still reads after two starts.
TEST_F(SaveFileModesTest, ASavePaddedWithUnknownEntriesStaysReadableAfterTwoStarts) {
    std::string padding;
    for (int i = 0; i < 60000; ++i)
        padding += "<booster id=\"old_" + std::to_string(i) + "\" count=\"1\" opened=\"True\" unlimited=\"False\"/>";
    StartOn(3140000, R"(<balance start_balance_applied="True" softCurrency="0" hardCurrency="1045"/><boosters early_access="False">)" +
                         padding + "</boosters>");
    Start();
    Start();
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), 1045);
    StateTesting::FlushSaves();
    EXPECT_LT(std::filesystem::file_size(GameState::GetStatePath(SaveDocument::Global)), 64u * 1024);
    EXPECT_FALSE(LoggedContaining("larger than the limit"));
}

}  // namespace
}  // namespace StoryTesting
