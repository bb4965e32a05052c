#include "map/DailyQuestMainButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "core/utils/DateTime.h"
#include "core/utils/TimeUtils.h"
#include "map/MapHolder.h"
#include "platform/Application.h"
#include "platform/SceneManager.h"
#include "platform/render/Material.h"
#include "state/VelmoranGameState.h"
#include "state/dailytasks/DailyTasksController.h"
#include "tests/map/LoadedMap.h"
#include "tests/map/MapScenes.h"
#include "tests/state/OldSaves.h"
#include "tests/state/SaveFiles.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"
#include "windows/GameWindowList.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Utils::DateTime;
using Velmoran::Game::Map::MapHolder;

const DateTime kNow(2027, 3, 1, 12, 0, 0);

std::string Seconds(const DateTime& at) {
    return std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(at));
}

// The first map with the daily tasks unlocked (level 4 won) and this daily
// element; their window already shown once, the daily bonus taken today.
class DailyQuestMainButtonTest : public EngineTest {
protected:
    Velmoran::GameWindowOutlets windowLinks_;

    DailyQuestMainButtonTest() {
        Engine::Application::SetDevelopmentBuild(true);
        clock().Set(static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(kNow)));
        Velmoran::RegisterGameScenes(
            {.consentScreen = {}, .titleScreen = {}, .soundObjects = {}, .mapScene = Velmoran::BuildBoundMapScene, .levelScene = {}});
        Velmoran::Game::UI::RegisterGameWindows();
    }
    ~DailyQuestMainButtonTest() override {
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    // `day` and `task` of the chains, with the apples counted so far, ending at `dayEnd`.
    void StartMap(int day, int task, int apples, const DateTime& dayEnd) {
        const std::string daily = "<daily_tasks next_day_time=\"" + Seconds(dayEnd) + "\" current_day_index=\"" +
                                  std::to_string(day) + "\" is_shown=\"True\"><day_progress cur_task_index=\"" +
                                  std::to_string(task) + "\"><items_progress id=\"apple\" value=\"" +
                                  std::to_string(apples) + "\"/></day_progress></daily_tasks>";
        const std::string bonus = "<daily_rewards next_reward_time=\"" + Seconds(kNow.AddSeconds(3600)) +
                                  "\" rewarded_day_index=\"1\" prev_day_index=\"1\"/>";
        StateTesting::WriteFile("save.xml",
                                StateTesting::OldSave(3140000, StateTesting::Levels({{"level_001_01", "COMPLETED"},
                                                                                      {"level_002_01", "COMPLETED"},
                                                                                      {"level_003_01", "COMPLETED"},
                                                                                      {"level_004_01", "COMPLETED"},
                                                                                      {"level_005_01", "ACTIVE"}}) +
                                                                   daily + bonus));
        Engine::SceneManager::LoadScene("map_01");
        Frames(30);
    }
    static Velmoran::Game::Rewards::DailyQuestMainButton& Button() {
        return *Testing::LoadedMap()->dailyQuestMainButton.Get();
    }
};

// A saved place in the chain, and what the button shows two hours before the
// day's end: its ring's fill is the progress's share, past full once reached.
struct ButtonCase {
    const char* what;
    int task, apples;
    bool visible, ready;
    std::string progress, icon;
    float fill;
};

class DailyQuestMainButtonLook : public DailyQuestMainButtonTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DailyQuestMainButtonLook, ShowsTheCurrentGoalItsProgressTheTimeLeftAndWhetherItIsReady) {
    const ButtonCase& c = GetParam();
    StartMap(0, c.task, c.apples, kNow.AddSeconds(2 * 3600));
    EXPECT_EQ(Button().ButtonIsActive(), c.visible);
    EXPECT_EQ(Button().IsReady(), c.ready);
    if (!c.visible) return;
    EXPECT_EQ(Button().questProgressText->Text(), c.progress);
    EXPECT_FLOAT_EQ(Button().QuestProgress->GetMaterial()->GetFloat("_Fill"), c.fill);
    EXPECT_EQ(Button().timerText->Text(), "1 h 59 min");
    EXPECT_EQ(Button().mainImage->Sprite(), c.icon);
    EXPECT_EQ(Button().readyObject->ActiveSelf(), c.ready);
    EXPECT_EQ(Button().timerObject->ActiveSelf(), !c.ready);
}

INSTANTIATE_TEST_SUITE_P(Places, DailyQuestMainButtonLook,
                         ::testing::Values(ButtonCase{"halfway", 0, 10, true, false, "10/25", "items/apple", 0.4f},
                                           ButtonCase{"reached", 0, 30, true, true, "30/25", "items/apple", 1.2f},
                                           ButtonCase{"the next task", 1, 0, true, false, "0/3", "items/bomb", 0},
                                           ButtonCase{"the chain done", 3, 0, false, true, "", "", 0}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

// A day with no chain yet (a saved day ahead of its first chain) shows no
// task; at the next minute after the day's end the new chain's task shows,
// without waiting for anything else.
TEST_F(DailyQuestMainButtonTest, WithoutATaskTheButtonLooksAgainAtTheNextMinute) {
    StartMap(-1, 0, 0, kNow.AddSeconds(30));
    EXPECT_EQ(Button().mainImage->Sprite(), "");
    clock().Set(static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(kNow.AddSeconds(90))));
    Frames(5);
    EXPECT_EQ(Button().mainImage->Sprite(), "items/apple");
    EXPECT_EQ(Velmoran::State::DailyTasksController::Instance()->GetState().CurrentDayIndex, 0);
}

// The timer text is made anew only when the second it shows changes, and
// comes back in the same second after another text was shown.
TEST_F(DailyQuestMainButtonTest, TheTimerFollowsTheClockAndComesBackAfterAnotherText) {
    StartMap(0, 0, 10, kNow.AddSeconds(2 * 3600));
    EXPECT_EQ(Button().timerText->Text(), "1 h 59 min");
    clock().Set(static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(kNow.AddSeconds(61))));
    Frames(1);
    EXPECT_EQ(Button().timerText->Text(), "1 h 58 min");
    Button().RefreshTimerText("--:--");
    Frames(1);
    EXPECT_EQ(Button().timerText->Text(), "1 h 58 min");
}

}  // namespace
}  // namespace Testing
