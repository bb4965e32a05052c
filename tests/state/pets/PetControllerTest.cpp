/*
 * Checks how pets are received, saved and allowed to show. A test starts a session from a state
 * version and a piece of save XML, acts on the pet controller and compares the pets block of the
 * save with the expected one. Pets() asks for the instance at each call, so no reference is held
 * from one start to the next.
 */
#include "state/pets/PetController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "state/progress/ProgressController.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Velmoran::State::PetController;

PetController& Pets() { return *PetController::Instance(); }

using PetControllerTest = StoryStateTest;

TEST_F(PetControllerTest, APetIsReceivedOnceAndAnUndefinedPetIsDroppedFromTheSave) {
    StartOn(3140000, R"(<pets><received_pets id="dragon" value="True"/></pets>)");
    EXPECT_EQ(ErrorsLogged("Entry <received_pets id=\"dragon\"> dropped: not in the definitions"), 1u);
    EXPECT_FALSE(Pets().IsPetReceived("owl"));
    EXPECT_FALSE(Pets().HasAnyReceivedPet());

    Pets().Receive("owl");
    // Receiving the same pet again changes nothing: the save below holds a single owl entry.
    Pets().Receive("owl");
    EXPECT_TRUE(Pets().IsPetReceived("owl"));
    EXPECT_TRUE(Pets().HasAnyReceivedPet());
    EXPECT_EQ(Saved("pets"), Text(R"(<pets><received_pets id="owl" value="True"/></pets>)"));
    // An undefined pet is dropped quietly from a save, but a call naming one throws.
    EXPECT_THROW(Pets().Receive("dragon"), std::invalid_argument);
}

TEST_F(PetControllerTest, ThePetShowsOnceItsRuleHolds) {
    // The owl shows once the first level is won.
    const std::string progress = R"(<progress><levels_progress id="level_001_01" state="COMPLETED"/>
        <player_progress current_map_id="map_01"/></progress>)";
    Start();
    EXPECT_FALSE(PetController::IsReadyToShow("owl"));
    StartOn(3140000, progress);
    EXPECT_TRUE(PetController::IsReadyToShow("owl"));
}

TEST_F(PetControllerTest, SavesBefore300ReceiveNoPetAndAnEntryWithoutIdIsDropped) {
    // The owl entry is well formed; version 2999999 alone keeps it from being read, as the same
    // entry under 3140000 shows.
    StartOn(2999999, R"(<pets><received_pets id="owl" value="True"/></pets>)");
    EXPECT_FALSE(Pets().IsPetReceived("owl"));

    StartOn(3140000, R"(<pets><received_pets value="True"/><received_pets id="owl" value="True"/></pets>)");
    EXPECT_EQ(ErrorsLogged("Entry <received_pets id=\"\"> dropped"), 1u);
    EXPECT_TRUE(Pets().IsPetReceived("owl"));
    EXPECT_EQ(Saved("pets"), Text(R"(<pets><received_pets id="owl" value="True"/></pets>)"));
}

}  // namespace
}  // namespace StoryTesting
