/*
 * Runs the save batches of a live game state: while an unsave batch is open, saves are refused,
 * and closing the outermost one writes both documents once. The fixture starts the state and
 * empties its journal, so the counts below come from the test's own steps. Three probe controllers
 * write to that journal, so one save of a document shows as three entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/state/GameStateTest.h"
#include "tests/state/SaveFiles.h"

namespace StateTesting {
namespace {

class GameStateBatchTest : public GameStateTest {
protected:
    void SetUp() override {
        // Start-up ends in saves of its own; without taking the journal here, they would be added
        // to the counts of 3.
        Start();
        state->TakeJournal();
    }
};

TEST_F(GameStateBatchTest, OnlyTheOutermostBatchSavesAndOnlyOnce) {
    {
        auto outer = state->BeginUnsaveGroup();
        {
            auto inner = state->BeginUnsaveGroup();
            EXPECT_TRUE(state->IsUnsaveMode());
        }
        EXPECT_TRUE(state->Calls("Save").empty());
        EXPECT_TRUE(state->IsUnsaveMode());
    }
    EXPECT_FALSE(state->IsUnsaveMode());
    EXPECT_EQ(state->Calls("Save").size(), 3u);
    EXPECT_EQ(state->Calls("LocalSave").size(), 3u);
}

TEST_F(GameStateBatchTest, ClosingABatchTwiceOrMovingItClosesItOnce) {
    auto outer = state->BeginUnsaveGroup();
    auto batch = state->BeginUnsaveGroup();
    auto moved = std::move(batch);
    // Three closes reach the one inner batch, two through the new handle and one through the
    // moved-from handle. If a repeat were counted, the outer batch would end early and the unsave
    // check would fail.
    moved.Close();
    moved.Close();
    batch.Close();
    EXPECT_TRUE(state->IsUnsaveMode());  // the outer batch is still open
    outer.Close();
    EXPECT_EQ(state->Calls("Save").size(), 3u);
}

TEST_F(GameStateBatchTest, ABatchThatOutlivesItsContainerClosesNothing) {
    // A level scene torn down after the game state at quit still holds its batch.
    auto batch = state->BeginUnsaveGroup();
    state.reset();
    batch.Close();  // reaches nothing of the gone container (the sanitizer run would see it)
}

TEST_F(GameStateBatchTest, WhileABatchIsOpenSavesAreRefusedAndTheFilesStayAsTheyWere) {
    const std::string before = ReadFile("save.xml");
    auto batch = state->BeginUnsaveGroup();
    // Changed before the refused saves, so a write that slipped through would alter the file; the
    // same 42 must arrive once the batch closes.
    Probe<0>::Instance()->value = 42;

    EXPECT_FALSE(state->Save());
    EXPECT_FALSE(state->SaveLocalOnly());
    EXPECT_FALSE(state->SaveGlobalOnly());
    EXPECT_EQ(ReadFile("save.xml"), before);

    batch.Close();
    EXPECT_EQ(ReadXml("save.xml").child("root").child("alpha").attribute("value").as_int(), 42);
}

TEST_F(GameStateBatchTest, CheatBatchesAreCountedAndNeverSave) {
    {
        auto cheat = state->BeginCheatGroup();
        auto nested = state->BeginCheatGroup();
        EXPECT_TRUE(state->IsCheatMode());
        EXPECT_FALSE(state->IsUnsaveMode());
    }
    EXPECT_FALSE(state->IsCheatMode());
    EXPECT_TRUE(state->Calls("Save").empty());
}

TEST_F(GameStateBatchTest, AnOpenBatchStaysOpenAcrossARebuild) {
    auto batch = state->BeginUnsaveGroup();
    state->Reload(false);
    // Drops what the rebuild logged, so the three Save entries at the end belong to the close.
    state->TakeJournal();
    EXPECT_TRUE(state->IsUnsaveMode());
    EXPECT_FALSE(state->Save());

    batch.Close();
    EXPECT_EQ(state->Calls("Save").size(), 3u);
}

}  // namespace
}  // namespace StateTesting
