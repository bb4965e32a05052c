#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"
#include "tests/state/StoryStateTest.h"

// A save that cannot be written is not lost: both documents are attempted,
// and what failed is written again on later frames once the folder lets it.
namespace StoryTesting {
namespace {

using Quenzal::State::GameState;
using Quenzal::State::SaveDocument;
using Velmoran::State::ProgressController;

class GameStateRetryTest : public StoryStateTest {
protected:
    // A directory in place of each document's temporary file: its write fails.
    static void BlockWrites() {
        GameState::Instance()->FlushSaves();
        for (SaveDocument local : {SaveDocument::Local, SaveDocument::Global})
            std::filesystem::create_directories(GameState::GetStatePath(local) + ".tmp/blocked");
    }
    static void UnblockWrites() {
        GameState::Instance()->FlushSaves();
        for (SaveDocument local : {SaveDocument::Local, SaveDocument::Global})
            std::filesystem::remove_all(GameState::GetStatePath(local) + ".tmp");
    }
    static void WinFirstLevel() {
        const std::string id = "level_001_01";
        ProgressController::Instance()->OnLevelStarted(id);
        const Velmoran::State::LevelResultInfo result{id, false, 1.0f, nullptr};
        ProgressController::Instance()->OnLevelEnded(result,
                                                     *Velmoran::State::DefsController::Instance()->GetLevelInfoById(id));
    }
    static int Gold() { return Velmoran::State::BalanceController::Instance()->GetHardCurrency(); }
};

TEST_F(GameStateRetryTest, AWinThatCouldNotBeSavedIsSavedOnALaterFrameWithoutAnotherChange) {
    Start();
    Velmoran::State::MapController::Instance()->UnlockZone("zone_01");
    const int before = Gold();
    BlockWrites();
    WinFirstLevel();
    const int won = Gold();
    ASSERT_GT(won, before);
    EXPECT_FALSE(GameState::Instance()->FlushSaves());
    // Each document was attempted, the global one also after the local one failed.
    EXPECT_GE(ErrorsLogged("GameState.SaveStateXmlDoc() Path: '" + GameState::GetStatePath(SaveDocument::Local) + "'"),
              1u);
    EXPECT_GE(ErrorsLogged("GameState.SaveStateXmlDoc() Path: '" + GameState::GetStatePath(SaveDocument::Global) + "'"),
              1u);

    Tick(3, 1.0);  // still blocked: retried, still unsaved
    EXPECT_TRUE(GameState::Instance()->HasUnsaved());
    UnblockWrites();
    Tick(1, 0.1);  // the next attempt waits
    EXPECT_TRUE(GameState::Instance()->HasUnsaved());
    Tick(8, 1.0);
    EXPECT_FALSE(GameState::Instance()->HasUnsaved());

    Start();
    EXPECT_EQ(Gold(), won);
    EXPECT_TRUE(ProgressController::Instance()->IsLevelCompleted("level_001_01"));
}

TEST_F(GameStateRetryTest, FocusLossAndQuitWriteWhatIsUnsaved) {
    Start();
    BlockWrites();
    Velmoran::State::BalanceController::Instance()->AddBalance(Velmoran::State::Common::PriceInfo(0, 7));
    const int gold = Gold();
    UnblockWrites();
    GameState::Instance()->OnAppFocus(false);
    EXPECT_FALSE(GameState::Instance()->HasUnsaved());

    BlockWrites();
    Velmoran::State::BalanceController::Instance()->AddBalance(Velmoran::State::Common::PriceInfo(0, 5));
    UnblockWrites();
    Container::Destroy();  // the quit
    Start();
    EXPECT_EQ(Gold(), gold + 5);
}

}  // namespace
}  // namespace StoryTesting

