/*
 * Checks when the rate-us prompt may appear and what of it is kept in the save. Each test writes
 * definitions with UseRateUsDefs, then starts a game with StartWith, because the pause and the
 * placements come from the definitions while progress and earlier answers come from the save. Tick
 * then moves the clock past the pause, and TryShowPopup tells whether a prompt came.
 */
#include "state/rateus/RateUsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Testing::HeardEvents;
using Velmoran::State::RateUsController;

// Looks the instance up on each call, since StartWith begins a new game and a kept reference could
// outlive its controller.
RateUsController& RateUs() { return *RateUsController::Instance(); }

// Two placements, after level "a" and after level "b", an hour apart.
class RateUsControllerTest : public StoryStateTest {
protected:
    // The pause is a whole XML element, so an empty string leaves it out altogether. Level "c" has
    // no placement.
    void UseRateUsDefs(const std::string& pause) {
        UseDefs(R"(<levels><level id="a"/><level id="b"/><level id="c"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/><level id="c"/></zone></zones></map></maps>
            <rate_us>
              <placement id="after_a"><condition><level_condition id="a" state="COMPLETED"/></condition></placement>
              <placement id="after_b"><condition><level_condition id="b" state="COMPLETED"/></condition></placement>)" +
                pause + "</rate_us>");
    }
    // Completes the first so many levels in order: 2 makes "a" and "b" COMPLETED and leaves "c"
    // ACTIVE. The rateUs text goes in beside the progress element, not inside it.
    static void StartWith(int completed, const std::string& rateUs = "") {
        std::string progress = "<progress>";
        for (const char* id : {"a", "b", "c"})
            progress += std::string(R"(<levels_progress id=")") + id + R"(" state=")" +
                        (completed-- > 0 ? "COMPLETED" : "ACTIVE") + R"(" play_attempts="1"/>)";
        StartOn(3140000, progress + R"(<player_progress current_map_id="m"/></progress>)" + rateUs);
    }
    static std::vector<std::string> Placements(const HeardEvents<Tovask::Events::RateUs_ShowPopup>& heard) {
        std::vector<std::string> ids;
        for (const auto& record : heard.records) ids.push_back(record.PlacementId);
        return ids;
    }
};

TEST_F(RateUsControllerTest, DuePlacementsPromptOnceAndThePauseKeepsPromptsApart) {
    UseRateUsDefs(R"(<min_time_between_popups time="3600000"/>)");
    StartWith(2);
    HeardEvents<Tovask::Events::RateUs_ShowPopup> shown;
    // A new timer starts at the first start: the first pause runs from there.
    EXPECT_FALSE(RateUs().TryShowPopup());
    // The pause is 3600000 ms, or 3600 seconds, so this passes it by one second.
    Tick(1, 3601);
    // Both placements are due: one prompt, named after the last.
    EXPECT_TRUE(RateUs().TryShowPopup());
    EXPECT_EQ(Placements(shown), std::vector<std::string>{"after_b"});
    // A second full pause goes by, so the refusal that follows comes from both placements having
    // been shown, not from the timer.
    Tick(1, 3601);
    EXPECT_FALSE(RateUs().TryShowPopup());
    // The prompt restarted the timer, so start_time lies one tick, 3601 seconds, before now. Both
    // placements are marked as shown although the event named only "after_b".
    EXPECT_EQ(Saved("rate_us"),
              Text(R"(<rate_us already_rated="False" never_show_popup="False" start_time=")" + std::to_string(
                       Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(Now()) - 3601) +
                   R"(" delta_time="3600000"><showed_placement id="after_a" value="True"/>)"
                   R"(<showed_placement id="after_b" value="True"/></rate_us>)"));
}

// Times from the first start, in seconds, and whether the prompt comes.
TEST_F(RateUsControllerTest, NoPromptWithoutAPauseOrOnceRatedOrRefused) {
    struct Case {
        std::string pause;
        std::string answer;  // "rated", "never" or nothing
        bool prompts;
    };
    // The first row is the control: it differs from each of the others in one thing, so that thing
    // is what stops the prompt. A missing pause and a zero pause both mean no prompts, not prompts
    // without a wait.
    const std::vector<Case> cases{
        {R"(<min_time_between_popups time="3600000"/>)", "", true},
        {"", "", false},
        {R"(<min_time_between_popups time="0"/>)", "", false},
        {R"(<min_time_between_popups time="3600000"/>)", "rated", false},
        {R"(<min_time_between_popups time="3600000"/>)", "never", false},
    };
    for (const Case& c : cases) {
        UseRateUsDefs(c.pause);
        // Only "after_a" is due, and the fresh save carries no answer over from the case before.
        StartWith(1);
        if (c.answer == "rated") RateUs().GoToMarket();
        if (c.answer == "never") RateUs().NeverShowPopupAgain();
        // Thirty days is far beyond the one-hour pause, so a refusal cannot be due to waiting.
        Tick(1, 30 * 24 * 3600.0);
        EXPECT_EQ(RateUs().TryShowPopup(), c.prompts) << c.pause << " " << c.answer;
    }
}

TEST_F(RateUsControllerTest, TheSaveKeepsTheAnswerAndABrokenElementIsLoggedAndRead) {
    UseRateUsDefs(R"(<min_time_between_popups time="3600000"/>)");
    // The saved pause of 60000 ms differs from the defined 3600000 on purpose, to show which of
    // the two is written back; start_time must come through unchanged.
    StartWith(1, R"(<rate_us already_rated="True" never_show_popup="False" start_time="1803902300" delta_time="60000">)"
                 R"(<showed_placement id="after_a" value="True"/></rate_us>)");
    EXPECT_TRUE(RateUs().IsAlreadyRated());
    Quenzal::State::GameState::Instance()->Save();
    // The pause of the definitions applies to the saved timer.
    EXPECT_EQ(Saved("rate_us"),
              Text(R"(<rate_us already_rated="True" never_show_popup="False" start_time="1803902300")"
                   R"( delta_time="3600000"><showed_placement id="after_a" value="True"/></rate_us>)"));

    // Three defects at once: an unreadable answer counts as not rated, an entry without an id is
    // logged, and an unreadable "shown" value counts as not shown.
    StartWith(1, R"(<rate_us already_rated="maybe"><showed_placement value="True"/>)"
                 R"(<showed_placement id="after_a" value="often"/></rate_us>)");
    EXPECT_GE(ErrorsLogged("without an id"), 1u);
    EXPECT_FALSE(RateUs().IsAlreadyRated());
    // No start_time was saved, so the pause runs from this start and has to pass first.
    Tick(1, 3601);
    // The prompt comes only if "after_a" was not taken as shown, since it is the one placement
    // due.
    EXPECT_TRUE(RateUs().TryShowPopup());
}

}  // namespace
}  // namespace StoryTesting
