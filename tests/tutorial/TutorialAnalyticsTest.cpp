#include "tutorial/TutorialAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/VelmoranGameState.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/map/MapController.h"
#include "state/tutorial/TutorialController.h"
#include "tests/support/EngineTest.h"

namespace TutorialTesting {
namespace {

using Velmoran::Game::Tutorial::TutorialAnalytics;
using Velmoran::State::Outlet;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// The funnel steps the analytics received.
struct HeardSteps : Velmoran::State::IAnalytics {
    void GoldFlow(int, std::string_view) override {}
    void SetTutorialStep(int step) override { steps.push_back(step); }
    std::vector<int> steps;
};

// The game state must exist before a test body runs, since the helpers read the map and the
// expected step from its controllers.
class TutorialAnalyticsTest : public Testing::EngineTest {
protected:
    TutorialAnalyticsTest() {
        Container::TryCreate();
        Outlet<Velmoran::State::IAnalytics>::Set(&heard_);
    }
    ~TutorialAnalyticsTest() override {
        // The outlet was given the address of a member, so it is cleared before that member is
        // destroyed.
        Outlet<Velmoran::State::IAnalytics>::Set(nullptr);
        Container::Destroy();
    }
    // What one call reports.
    std::vector<int> Reported(const std::function<void()>& call) {
        // Clearing first keeps earlier steps out of the result; an empty list means the call
        // reported nothing.
        heard_.steps.clear();
        call();
        return heard_.steps;
    }
    static std::string Level(int index) {
        // An index past the last level throws here instead of reading out of range.
        return Velmoran::State::MapController::Instance()->Structure().GetLevels().at(static_cast<size_t>(index));
    }
    static int Expected() { return Velmoran::State::TutorialController::Instance()->AnaliticsId(); }

    HeardSteps heard_;
    TutorialAnalytics funnel_;
};

// A new player's opening, call by call: each step is reported once, in
// order, and whatever is not the next step expected reports nothing.
TEST_F(TutorialAnalyticsTest, ANewPlayersOpeningReportsEachStepOnceAndInOrder) {
    const std::string first = Level(0), second = Level(1);
    const struct {
        const char* what;
        std::function<void(TutorialAnalytics&)> call;
        std::vector<int> reported;
    } cases[] = {
        {"play", [](TutorialAnalytics& f) { f.FirstPlayButton(); }, {-1}},
        {"play again", [](TutorialAnalytics& f) { f.FirstPlayButton(); }, {}},
        {"map", [](TutorialAnalytics& f) { f.OnMapStart(); }, {1}},
        {"map again", [](TutorialAnalytics& f) { f.OnMapStart(); }, {}},
        {"first start window", [&](TutorialAnalytics& f) { f.ShowStartLevelWindow(first); }, {}},
        {"first start", [&](TutorialAnalytics& f) { f.OnLevelStart(first); }, {2}},
        {"first lost, started again", [&](TutorialAnalytics& f) { f.OnLevelStart(first); }, {}},
        {"first won", [&](TutorialAnalytics& f) { f.LevelWin(first); }, {3}},
        {"map", [](TutorialAnalytics& f) { f.OnMapStart(); }, {4}},
        {"map again", [](TutorialAnalytics& f) { f.OnMapStart(); }, {}},
        {"second start window", [&](TutorialAnalytics& f) { f.ShowStartLevelWindow(second); }, {5}},
        {"second start", [&](TutorialAnalytics& f) { f.OnLevelStart(second); }, {6}},
        {"first replayed and won", [&](TutorialAnalytics& f) { f.LevelWin(first + "_repeated"); }, {}},
        {"unknown level won", [](TutorialAnalytics& f) { f.LevelWin("level_999_01"); }, {}},
        {"second won", [&](TutorialAnalytics& f) { f.LevelWin(second); }, {7}},
    };
    // The rows share one funnel and one game state, so each depends on those before it and a row
    // moved or removed changes what later ones report.
    for (const auto& step : cases)
        EXPECT_EQ(Reported([&] { step.call(funnel_); }), step.reported) << step.what;
    // The second win reported 7, so the funnel now waits for 8, just as the map's 4 followed the
    // first win's 3.
    EXPECT_EQ(Expected(), 8);
}

// The last level's win ends the funnel; after it nothing is reported.
TEST_F(TutorialAnalyticsTest, TheLastLevelsWinEndsTheFunnel) {
    const auto& levels = Velmoran::State::MapController::Instance()->Structure().GetLevels();
    const int last = static_cast<int>(levels.size());
    // Level starts are four steps apart, 2 for the first and 6 for the second, so with ten levels
    // this sets 38 and skips the earlier play.
    Velmoran::State::TutorialController::Instance()->SetAnaliticsId(4 * (last - 1) + 2);
    EXPECT_EQ(Reported([&] { funnel_.OnLevelStart(levels.back()); }), (std::vector<int>{4 * (last - 1) + 2}));
    EXPECT_EQ(Reported([&] { funnel_.LevelWin(levels.back()); }), (std::vector<int>{TutorialAnalytics::Complete}));
    EXPECT_EQ(Expected(), TutorialAnalytics::Complete);
    // The three calls share one recording, so a report from any of them would make the list
    // non-empty.
    EXPECT_EQ(Reported([&] {
                  funnel_.FirstPlayButton();
                  funnel_.OnMapStart();
                  funnel_.LevelWin(levels.back());
              }),
              std::vector<int>{});
}

}  // namespace
}  // namespace TutorialTesting
