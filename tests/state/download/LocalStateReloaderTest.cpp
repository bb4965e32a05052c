/*
 * Replaces a running state with prepared saves and checks what is left: the progress, the sign-in,
 * the map that is opened and save.xml. Start() comes first in each test, because a load takes over
 * from a state already in place. Plain integers are cast to the enum to cover 0 to 11 and the
 * first value beyond.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "state/download/LocalStateReloader.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"
#include "tests/state/download/CloudSaveTest.h"

namespace CloudTesting {
namespace {

using Velmoran::State::LocalStateReloader;
using Velmoran::State::ProgressController;
using Type = LocalStateReloader::StateType;

using LocalStateReloaderTest = CloudSaveTest;

TEST_F(LocalStateReloaderTest, APreparedSaveReplacesTheStateSignsOutAndOpensTheMap) {
    SignedInAs("1234567");
    Start();
    ASSERT_TRUE(Social().IsLogged());

    LocalStateReloader::LoadState(Type::COMPLETED_ZONE_1);

    // With zone 1 complete up to level_005_01, the active level is the next one, level_006_01.
    EXPECT_EQ(ProgressController::Instance()->GetActiveLevelId(), "level_006_01");
    EXPECT_TRUE(ProgressController::Instance()->IsLevelCompleted("level_005_01"));
    EXPECT_FALSE(Social().IsLogged());
    EXPECT_TRUE(Social().CurrentUserFacebookId().empty());
    EXPECT_TRUE(LoggedContaining("ScenesController.GoToScene sceneName: map_01"));
    EXPECT_EQ(StateTesting::ReadXml("save.xml").child("root").child("progress").find_child_by_attribute(
                  "levels_progress", "id", "level_005_01").attribute("state").as_string(),
              std::string("COMPLETED"));
}

// Every prepared save is one this build takes; later zones than the
// content has complete every level.
TEST_F(LocalStateReloaderTest, EveryPreparedSaveLoads) {
    Start();
    for (int value = 0; value < 12; ++value) {
        // The loads follow each other without a restart, so each also has to replace the progress
        // left by the one before.
        LocalStateReloader::LoadState(static_cast<Type>(value));
        // The test runtime has no scenes: only opening the map may fail.
        EXPECT_EQ(ErrorsLogged(), ErrorsLogged("No scene named")) << value;
        // Only value 0 stops short of level_010_01.
        EXPECT_EQ(ProgressController::Instance()->IsLevelCompleted("level_010_01"), value >= 1) << value;
    }
}

TEST_F(LocalStateReloaderTest, AnUnknownValueIsRefused) {
    Start();
    EXPECT_THROW(LocalStateReloader::LoadState(static_cast<Type>(12)), std::out_of_range);
}

}  // namespace
}  // namespace CloudTesting
