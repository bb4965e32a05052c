/*
 * Tests when the offer of unlimited lives may open by itself, how long its map button keeps it,
 * and the texts it shows. A test builds its situation with StartWith, a save with or without the
 * required level and a given number of lives, then activates and closes the offer and lets hours
 * pass in a single tick. Two spans are watched side by side, the hour of the button and the day
 * for which a closed offer is skipped.
 */
#include "state/unlimitedlives/UnlimitedLivesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/lives/LivesController.h"
#include "tests/state/purchases/PurchasesTest.h"

// The shipped offer "unlimited_lives_2h" (two hours of unlimited lives):
// shown once "level_004_01" is completed, kept on the map for 1 h, and
// after a closing not opened by itself for 24 h.
namespace StoryTesting {
namespace {

using Velmoran::State::UnlimitedLivesController;

constexpr double kHour = 3600;

UnlimitedLivesController& Offer() { return *UnlimitedLivesController::Instance(); }

class UnlimitedLivesControllerTest : public PurchasesTest {
protected:
    // The save decides whether the offer's condition holds, and store is handed on to the restart.
    // Lives are set by dropping them one at a time, so the wanted number can only be at or below
    // what the start gives.
    void StartWith(bool completed, int lives, bool store = true) {
        StateTesting::WriteFile("save.xml", OldSave(3140000, std::string(R"(<progress><levels_progress id="level_004_01" state=")") +
                                                                 (completed ? "COMPLETED" : "ACTIVE") +
                                                                 R"(" play_attempts="1"/></progress>)"));
        Restart(store);
        auto* controller = Quenzal::State::LivesController::Instance();
        while (controller->Lives() > lives) controller->DropLive();
    }
};

TEST_F(UnlimitedLivesControllerTest, TheOfferIsDueOnlyOutOfLivesWithItsConditionAndTheStore) {
    struct Case {
        bool completed;
        int lives;
        bool store;
        bool due;
    };
    // The first row meets all three conditions, and each of the others breaks exactly one, so a
    // failure points to the condition that was not looked at.
    const std::vector<Case> cases{
        {true, 0, true, true},
        {true, 1, true, false},
        {false, 0, true, false},
        {true, 0, false, false},
    };
    for (const Case& c : cases) {
        StartWith(c.completed, c.lives, c.store);
        EXPECT_EQ(Offer().IsReadyToForceShowWindow(), c.due)
            << "completed " << c.completed << ", lives " << c.lives << ", store " << c.store;
    }
}

// Each row: hours after the offer opened by itself and was closed at once,
// whether the map button still keeps it and whether it may open by itself.
TEST_F(UnlimitedLivesControllerTest, AClosedOfferIsSkippedForItsIntervalAndTheButtonKeepsItForItsDuration) {
    struct Case {
        double hours;
        bool button;
        bool reset;
    };
    // The hours lie close on either side of the two limits, 1 h for the button and 24 h for the
    // skipping.
    const std::vector<Case> cases{
        {0.5, true, false},
        {1.1, false, false},
        {23.9, false, false},
        {24.1, false, true},
    };
    for (const Case& c : cases) {
        StartWith(true, 0);
        EXPECT_TRUE(Offer().TryResetOffer()) << "never closed: ready";
        // Activated and closed at the same moment, so both spans are measured from one point in
        // time.
        Offer().ActivateOfferTimer();
        EXPECT_EQ(Offer().GetTitleString(), "Out of lives?");
        Offer().OnWindowHide();
        EXPECT_TRUE(Offer().IsSkipped());
        EXPECT_EQ(Offer().GetTitleString(), "Unlimited lives") << "reopened from the button";
        Tick(1, c.hours * kHour);
        EXPECT_EQ(Offer().MapIconIsReady(), c.button) << c.hours << " h";
        // This call also changes state: when it succeeds, the offer stops being skipped. The check
        // of IsSkipped has to come after it.
        EXPECT_EQ(Offer().TryResetOffer(), c.reset) << c.hours << " h";
        EXPECT_EQ(Offer().IsSkipped(), !c.reset) << c.hours << " h";
    }
}

TEST_F(UnlimitedLivesControllerTest, TheButtonsCountdownEndsWithItsLastSecond) {
    StartWith(true, 0);
    Offer().ActivateOfferTimer();
    std::string text;
    // 3598 s of 3600 have passed, so 2 s are left and there is a text. After another 1.5 s only
    // half a second is left, and less than a whole second already counts as over.
    Tick(1, kHour - 2);
    EXPECT_TRUE(Offer().TryGetTimeDifferenceString(text));
    Tick(1, 1.5);
    EXPECT_FALSE(Offer().TryGetTimeDifferenceString(text));
}

TEST_F(UnlimitedLivesControllerTest, TheTextsTellTheHoursOfTheProduct) {
    StartWith(true, 0);
    // The 2 is the product's two hours, and both texts below carry the same number.
    EXPECT_EQ(UnlimitedLivesController::GetUnlimitedLivesCount(), 2);
    EXPECT_EQ(UnlimitedLivesController::GetDescriptionString(), "Play as much as you like for 2 h!");
    EXPECT_EQ(UnlimitedLivesController::GetDurationString(), "2 h");
}

}  // namespace
}  // namespace StoryTesting
