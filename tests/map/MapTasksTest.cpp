#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/MapStarter.h"
#include "app/scenes/GameScenes.h"
#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/Subscription.h"
#include "map/CharacterDiactivator.h"
#include "map/MapHolder.h"
#include "map/QuestHolder.h"
#include "map/ZoneHolder.h"
#include "map/MapScene.h"
#include "map/ScrollableCamera.h"
#include "map/StartLevelButton.h"
#include "map/TaskHolder.h"
#include "map/TaskSteps.h"
#include "map/TasksButton.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Scene.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "presentation/windows/WindowManager.h"
#include "state/DefsController.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/daily/DailyRewardsController.h"
#include "state/episodes/EpisodesController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"
#include "state/tasks/TaskController.h"
#include "state/links/ISceneWindows.h"
#include "state/links/Outlet.h"
#include "tests/map/LoadedMap.h"
#include "tests/support/EngineTest.h"
#include "tests/map/MapScenes.h"
#include "tests/map/DailyWindowsAtStart.h"
#include "tests/map/SeenIntroductions.h"
#include "game/GameWindowOutlets.h"
#include "windows/GameWindowList.h"
#include "core/logging/Log.h"
#include "windows/GiftRewardWindow.h"
#include "windows/MapTasksWindow.h"
#include "windows/NotEnoughtStarsWindow.h"
#include "windows/StartLevelWindow.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/widgets/CurrentGoldText.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowState;
using Quenzal::Events::EventManager;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Map::ScrollableCamera;
using Velmoran::Game::Map::TaskHolder;
using Velmoran::Game::Map::TaskSteps;
using Velmoran::Game::Map::TaskView;
using Velmoran::Game::Map::UI::TasksButton;
using Velmoran::Game::UI::MapTasksWindow;
using Velmoran::Game::UI::NotEnoughtStarsWindow;
using Velmoran::State::ProgressController;
using Velmoran::State::TaskController;
using Velmoran::State::TaskInfo;

// The shipped first map with its tasks, on a fresh save whose levels the
// tests win.
class MapTasksTest : public EngineTest {
protected:
    // Bound before the game state comes and after it goes, as in the game.
    Velmoran::GameWindowOutlets windowLinks_;

    MapTasksTest() {
        Engine::Application::SetDevelopmentBuild(true);
        RegisterMapScenes();
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnTaskAnimationComplete>(this, &MapTasksTest::OnAnimationComplete));
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnShowNewTask>(this, &MapTasksTest::OnShowNewTask));
        Engine::SceneManager::LoadScene("map_01");
        Frames(30);
        ShowEveryDialogue();
        // Today's bonus is taken: its window stays out of the map's chain.
        Quenzal::State::DailyRewardsController::Instance()->SaveTimeAfterRewarded();
        SeeMapIntroductions();
        SeeTheWitchCinema();
    }
    ~MapTasksTest() override {
        subscriptions_.clear();
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    // Wins the first `count` levels (a star each), then the map runs its chain.
    void WinLevels(int count) {
        WinActiveLevels(count);
        Testing::LoadedMap()->UpdateState();
        Frames(2);
        animated.clear();
    }
    static const TaskInfo& Task(const std::string& id) {
        const TaskInfo* task = nullptr;
        TaskController::TryGetTaskInfo(id, task);
        return *task;
    }
    // With six stars, every task of the first zone paid: the second becomes ready to unlock.
    static void PayTheFirstZonesTasks() {
        ProgressController::Instance()->SetStars(6);
        for (const char* id : {"unlock_zone_01", "unlock_characters_zone_01", "unlock_pet_owl", "fix_house_zone_01",
                               "destroy_wall_zone_01"}) {
            int reqStars = 0;
            ASSERT_TRUE(TaskController::Instance()->TryComplete(Task(id), reqStars)) << id;
        }
    }
    static int Stars() { return ProgressController::Instance()->GetStarsOnCurrentMap(); }
    static TasksButton& Button() {
        return *Engine::FindFirstOfType<TasksButton>();
    }
    // The tasks window after a press on the tasks button, or null.
    MapTasksWindow* OpenTasks() {
        Button().Object().GetComponent<Engine::Button>()->Click();
        Frames(40);
        return Open<MapTasksWindow>();
    }
    template <class W>
    static W* Open() {
        auto* window = WindowManager::Instance().CurrentWindow();
        return window && window->IsInteractable() ? window->Object().GetComponent<W>() : nullptr;
    }
    static std::vector<std::string> RowTasks(const MapTasksWindow& window) {
        std::vector<std::string> ids;
        for (const auto& row : window.Rows()) ids.push_back(row->Task()->Id);
        return ids;
    }
    // The animator of the map's object of that task, or of the zone's picture.
    static Engine::Animator& AnimatorOf(const std::string& taskId, const std::string& zoneId = "zone_01") {
        for (const auto& zone : Testing::LoadedMap()->taskManager->steps)
            if (auto* object = zone->Object().FindChild(taskId)) return *object->GetComponent<Engine::Animator>();
        return *Testing::LoadedMap()->zonesManager->zoneHolders.at(zoneId == "zone_01" ? 0 : 1)->Object()
                    .GetComponent<Engine::Animator>();
    }
    static Velmoran::State::ZoneState ZoneState(const std::string& zoneId) {
        return Velmoran::State::MapController::Instance()->GetZoneProgressById(zoneId)->State;
    }
    static bool Told(const Engine::Animator& animator, const std::string& call) {
        for (const auto& c : animator.Calls())
            if (c == call) return true;
        return false;
    }

    void OnAnimationComplete(const Tovask::Events::OnTaskAnimationComplete& e) { animated.push_back(e.taskInfo.Id); }
    void OnShowNewTask(const Tovask::Events::OnShowNewTask& e) { announced.push_back(e.taskInfo.Id); }

    std::vector<std::string> animated;
    std::vector<std::string> announced;

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

TEST_F(MapTasksTest, TheWindowListsTheAvailablePaidTasksWithTheirTitlesAndPrices) {
    WinLevels(2);
    // The free gift of the second level completes by itself, without a row.
    EXPECT_TRUE(TaskController::Instance()->TaskIsCompleted("welcome_gift_zone_01"));

    MapTasksWindow* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(RowTasks(*window), std::vector<std::string>{"unlock_zone_01"});
    const TaskView& row = *window->Rows()[0];
    EXPECT_EQ(row.starsCount->Text(), "1");
    EXPECT_EQ(row.titleText->Text(), "Clear the path to the village");
    EXPECT_EQ(row.iconImage->Sprite(), "map/tasks/unlock_zone_01");
    EXPECT_TRUE(row.panelActive->ActiveSelf());
    EXPECT_FALSE(row.panelCompleted->ActiveSelf());
    // A first sight records the task and flips the row in.
    EXPECT_TRUE(TaskController::Instance()->IsShown(Task("unlock_zone_01")));
    Frames(30);
    EXPECT_FLOAT_EQ(row.Angle(), 0);
    EXPECT_FALSE(window->endTasksDiscriptiontext->ActiveSelf());
    EXPECT_FALSE(window->tutorArrow->ActiveSelf());
    // The stars stay in sight above the dimming while the window is open.
    ASSERT_NE(window->StarsPanelCopy(), nullptr);
    window->exitButton->Click();
    Frames(40);
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
    EXPECT_EQ(window->StarsPanelCopy(), nullptr);
}

// A full episode in a window whose template lacks the gift: the fault is
// logged, the episode stays full with its reward for a later opening, and
// the window's content stays in use.
// The free gift of the second level waits while the loading screen covers
// the map; once the map shows it completes once, and the gold counter counts
// its gold as the coins flown from the tasks button land.
TEST_F(MapTasksTest, TheWelcomeGiftWaitsForTheMapToShowAndFliesItsGoldToTheCounter) {
    const auto gold = [] { return Velmoran::State::BalanceController::Instance()->GetBalance().HardCurrency(); };
    const auto shownGold = [] {
        return Engine::FindFirstOfType<Velmoran::Game::UI::CurrentGoldText>()->Object().GetComponent<Engine::Label>()->Text();
    };
    const auto completed = [] { return TaskController::Instance()->TaskIsCompleted("welcome_gift_zone_01"); };
    // As a scene change covers the screen: the loading screen leaves the
    // window stack in the forced hide-all and stays up.
    auto* sceneWindows = Velmoran::State::Outlet<Velmoran::State::ISceneWindows>::Get();
    sceneWindows->ShowLoadingWindow(Velmoran::State::LoadingMode::Common, {});
    sceneWindows->HideAllWindowsForce({});
    WinLevels(2);
    const int before = gold();
    runtime().RunFor(3);
    EXPECT_FALSE(completed()) << "not under the loading screen";
    EXPECT_EQ(gold(), before);

    EventManager::Fire(Tovask::Events::Loading_Finished{});
    for (int i = 0; i < 120 && !completed(); ++i) Frames(1);
    ASSERT_TRUE(completed());
    EXPECT_EQ(gold(), before + 150);
    EXPECT_EQ(animated, std::vector<std::string>{"welcome_gift_zone_01"});
    EXPECT_EQ(shownGold(), std::to_string(before)) << "held until its coins land";
    runtime().RunFor(5);
    EXPECT_EQ(shownGold(), std::to_string(before + 150));

    Testing::LoadedMap()->UpdateState();
    Frames(30);
    EXPECT_EQ(gold(), before + 150) << "paid once";
}

TEST_F(MapTasksTest, WithoutItsGiftAFullEpisodeKeepsItsRewardAndTheWindowItsContent) {
    const auto tags = Quenzal::Utils::Log::ActiveTags();
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::UI});
    WinLevels(5);
    CloseTheDailyWindows([this](int n) { Frames(n); });
    TaskController::Instance()->AddStars(Task("unlock_zone_01"), 4);
    MapTasksWindow* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    window->mapTaskReward = nullptr;
    Frames(200);
    EXPECT_EQ(ErrorsLogged("MapTasksWindow has no gift to show its reward in"), 1u);
    EXPECT_FALSE(Velmoran::State::EpisodesController::Instance()->IsCompleted("ep_01"));
    EXPECT_TRUE(window->mainContentCanvasGroup->Interactable());
    EXPECT_FLOAT_EQ(window->mainContentCanvasGroup->Alpha(), 1);
    EXPECT_FALSE(Velmoran::MapStarter::Instance()->IsControlsLocked());
    if (tags) Quenzal::Utils::Log::SetActiveTags(*tags);
    else Quenzal::Utils::Log::ResetState();
}

// The first episode needs 4 stars and the second 6 beyond them.
TEST_F(MapTasksTest, TheEpisodeBarFillsFromWhatItShowedAndAFullEpisodeOffersItsGift) {
    WinLevels(5);
    // By the fifth win the daily tasks are unlocked: the chain opens their window.
    CloseTheDailyWindows([this](int n) { Frames(n); });
    auto& episodes = *Velmoran::State::EpisodesController::Instance();
    auto& starter = *Velmoran::MapStarter::Instance();
    TaskController::Instance()->AddStars(Task("unlock_zone_01"), 2);
    MapTasksWindow* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    auto& bar = *window->episodeBar;
    EXPECT_TRUE(starter.IsControlsLocked()) << "while the bar fills";
    Frames(200);
    EXPECT_FALSE(starter.IsControlsLocked());
    EXPECT_FLOAT_EQ(bar.progressBar->MaterialInstance().GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(bar.progressText->Text(), "50%");
    EXPECT_EQ(bar.episodeImage->Sprite(), "ui/episodes/ep_01");
    EXPECT_EQ(window->EpisodeRewardPanel(), nullptr);
    window->exitButton->Click();
    Frames(40);

    // Nothing new: the bar stands and the map takes input at once.
    window = OpenTasks();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(starter.IsControlsLocked());
    window->exitButton->Click();
    Frames(40);

    TaskController::Instance()->AddStars(Task("unlock_zone_01"), 2);
    const int gold = Velmoran::State::BalanceController::Instance()->GetBalance().HardCurrency();
    window = OpenTasks();
    ASSERT_NE(window, nullptr);
    Frames(200);
    EXPECT_TRUE(episodes.IsCompleted("ep_01"));
    auto* gift = window->EpisodeRewardPanel();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetBalance().HardCurrency(), gold + 200);
    EXPECT_FALSE(starter.IsControlsLocked());
    gift->MainButton()->Click();
    Frames(200);
    // The next episode starts from empty, its own picture on the bar.
    EXPECT_EQ(window->EpisodeRewardPanel(), nullptr);
    auto& next = *window->episodeBar;
    EXPECT_FLOAT_EQ(next.progressBar->MaterialInstance().GetFloat("_Fill"), 0);
    EXPECT_EQ(next.progressText->Text(), "0%");
    EXPECT_EQ(next.episodeImage->Sprite(), "ui/episodes/ep_02");
    EXPECT_FLOAT_EQ(window->mainContentCanvasGroup->Alpha(), 1);
}

// A window closed while its bar fills, then a star put in: the next window's
// bar and share count up from where the first stood, never down.
TEST_F(MapTasksTest, TheEpisodeBarNeverGoesBackAsStarsArePutIn) {
    WinLevels(5);
    CloseTheDailyWindows([this](int n) { Frames(n); });
    TaskController::Instance()->AddStars(Task("unlock_zone_01"), 1);
    MapTasksWindow* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    float fill = window->episodeBar->progressBar->MaterialInstance().GetFloat("_Fill");
    int percent = std::stoi(window->episodeBar->progressText->Text());
    ASSERT_GT(fill, 0);
    ASSERT_LT(fill, 0.25f) << "closed while it fills";
    window->exitButton->Click();
    Frames(40);
    TaskController::Instance()->AddStars(Task("unlock_zone_01"), 1);
    Button().Object().GetComponent<Engine::Button>()->Click();
    for (int frame = 0; frame < 240; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1);
        auto* open = WindowManager::Instance().CurrentWindow();
        auto* tasks = open ? open->Object().GetComponent<MapTasksWindow>() : nullptr;
        if (!tasks) continue;
        const auto& bar = *tasks->episodeBar;
        const float shown = bar.progressBar->MaterialInstance().GetFloat("_Fill");
        const int text = std::stoi(bar.progressText->Text());
        EXPECT_GE(shown, fill);
        EXPECT_GE(text, percent) << bar.progressText->Text();
        fill = shown;
        percent = text;
    }
    EXPECT_FLOAT_EQ(fill, 0.5f);
    EXPECT_EQ(percent, 50);
}

TEST_F(MapTasksTest, AfterTheLastEpisodeTheTasksWindowOpensWithoutErrorAndShowsItFull) {
    WinLevels(5);
    // By the fifth win the daily tasks are unlocked: the chain opens their window.
    CloseTheDailyWindows([this](int n) { Frames(n); });
    TaskController::Instance()->AddStars(Task("unlock_zone_01"), 5);
    TaskController::Instance()->AddStars(Task("unlock_characters_zone_01"), 5);
    auto& episodes = *Velmoran::State::EpisodesController::Instance();
    const Velmoran::State::RewardPackItemInfo* pack = nullptr;
    ASSERT_TRUE(episodes.TryCompleteEpisode(pack));
    ASSERT_TRUE(episodes.TryCompleteEpisode(pack));
    ASSERT_FALSE(episodes.GetCurEpisodeId());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const std::size_t errors = ErrorsLogged();
        MapTasksWindow* window = OpenTasks();
        ASSERT_NE(window, nullptr);
        Frames(200);
        EXPECT_EQ(ErrorsLogged(), errors);
        auto& bar = *window->episodeBar;
        EXPECT_EQ(bar.episodeImage->Sprite(), "ui/episodes/ep_02");
        EXPECT_EQ(bar.progressText->Text(), "100%");
        EXPECT_FLOAT_EQ(bar.progressBar->MaterialInstance().GetFloat("_Fill"), 1);
        EXPECT_EQ(window->EpisodeRewardPanel(), nullptr);
        EXPECT_FALSE(Velmoran::MapStarter::Instance()->IsControlsLocked());
        window->exitButton->Click();
        Frames(40);
    }
}

TEST_F(MapTasksTest, PayingATaskSpendsItsStarsTheMapObjectReactsAndTheNextTaskShows) {
    WinLevels(3);
    ASSERT_EQ(Stars(), 3);
    const int gold = Velmoran::State::BalanceController::Instance()->GetBalance().HardCurrency();
    Button().IsTutor = true;
    MapTasksWindow* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    // In tutorial mode the window stays until a task is paid.
    EXPECT_TRUE(window->tutorArrow->ActiveSelf());
    EXPECT_FALSE(Button().IsTutor);
    window->exitButton->Click();
    Frames(40);
    ASSERT_EQ(Open<MapTasksWindow>(), window);

    TaskView& row = *window->Rows()[0];
    row.completeButton->Click();
    EXPECT_EQ(Stars(), 2);
    EXPECT_TRUE(TaskController::Instance()->TaskIsCompleted("unlock_zone_01"));
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetBalance().HardCurrency(), gold + 50);
    EXPECT_FALSE(Testing::LoadedMap()->IsReady());
    EXPECT_FALSE(window->tutorArrow->ActiveSelf());
    Frames(10);
    const auto icons = window->Object().GetComponentsInChildren<Velmoran::Game::UI::FlyingIcon>();
    EXPECT_EQ(std::count_if(icons.begin(), icons.end(),
                            [](const auto* icon) { return icon->Object().Name().starts_with("FlyingMapStar"); }),
              2);  // template and one star

    // 0.42 s per star, the turn, 0.2 s and the task's two seconds.
    Frames(60);
    // The camera has moved to the first zone, the task's place.
    EXPECT_NEAR(Testing::MapCamera()->Object().Position().y, 4, 0.01);
    EXPECT_TRUE(row.panelCompleted->ActiveSelf());
    EXPECT_FALSE(row.panelActive->ActiveSelf());
    EXPECT_TRUE(animated.empty());
    Frames(140);
    EXPECT_EQ(animated, std::vector<std::string>{"unlock_zone_01"});
    // The task revives the first zone: it turns alive, then its task objects fade in.
    EXPECT_TRUE(Told(AnimatorOf("zone"), "SetTrigger activate"));
    EXPECT_EQ(ZoneState("zone_01"), Velmoran::State::ZoneState::COMPLETED);
    EXPECT_FALSE(Told(AnimatorOf("fix_house_zone_01"), "SetTrigger fadein"));
    EXPECT_FALSE(window->Object().ActiveSelf());
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    Frames(70);
    EXPECT_TRUE(Told(AnimatorOf("fix_house_zone_01"), "SetTrigger fadein"));
    // The next task is announced and listed.
    EXPECT_EQ(announced.back(), "unlock_characters_zone_01");
    window = OpenTasks();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RowTasks(*window), std::vector<std::string>{"unlock_characters_zone_01"});
}

// A tasks window closed earlier, still in the scene, stays out of the
// completion of a task paid in a later one: only the open window hides.
TEST_F(MapTasksTest, ATaskPaidInALaterWindowHidesOnlyThatWindow) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Window});
    WinLevels(3);
    MapTasksWindow* first = OpenTasks();
    ASSERT_NE(first, nullptr);
    first->exitButton->Click();
    Frames(40);
    MapTasksWindow* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window, first);
    window->Rows()[0]->completeButton->Click();
    Frames(300);
    EXPECT_TRUE(TaskController::Instance()->TaskIsCompleted("unlock_zone_01"));
    EXPECT_EQ(ErrorsLogged("Try to hide non-top window"), 0u);
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
}

TEST_F(MapTasksTest, WithoutTheStarsTheNotEnoughStarsWindowSendsThePlayerToTheNextLevel) {
    WinLevels(1);
    ProgressController::Instance()->SetStars(0);
    MapTasksWindow* tasks = OpenTasks();
    ASSERT_NE(tasks, nullptr);
    tasks->Rows()[0]->completeButton->Click();
    Frames(40);
    EXPECT_FALSE(TaskController::Instance()->TaskIsCompleted("unlock_zone_01"));
    auto* notEnough = Open<NotEnoughtStarsWindow>();
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(tasks->Controller()->State(), WindowState::Hidden);

    notEnough->OKButton->Click();
    Frames(40);
    auto* start = Open<Velmoran::Game::UI::StartLevelWindow>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->StartLevelId(), "level_002_01");
}

TEST_F(MapTasksTest, TheButtonAnnouncesNewPaidTasksOnlyAndStopsWhenPressed) {
    WinLevels(1);
    Engine::Animator& animator = *Button().buttonAnimator;
    struct Case {
        const char* task;
        bool animates;
    };
    for (const Case c : {Case{"unlock_zone_01", false},  // a tutorial task
                         Case{"welcome_gift_zone_01", false}, Case{"unlock_characters_zone_01", true}}) {
        SCOPED_TRACE(c.task);
        animator.ResetTrigger(TasksButton::NEW_QUEST_TRIGGER_NAME);
        Button().taskIcon->Object().SetActive(false);
        EventManager::Fire(Tovask::Events::OnShowNewTask{Task(c.task)});
        EXPECT_EQ(animator.IsTriggerSet(TasksButton::NEW_QUEST_TRIGGER_NAME), c.animates);
        EXPECT_EQ(Button().taskIcon->Object().ActiveSelf(), c.animates);
    }
    EXPECT_EQ(Button().taskIcon->Sprite(), "map/tasks/unlock_characters_zone_01");
    ASSERT_NE(OpenTasks(), nullptr);
    EXPECT_FALSE(animator.IsTriggerSet(TasksButton::NEW_QUEST_TRIGGER_NAME));
    EXPECT_TRUE(Told(animator, "SetTrigger end_quest"));
}

TEST_F(MapTasksTest, WithNoTaskToPayTheButtonOpensNothingAndTheWindowSaysSo) {
    Button().OnButtonClick();
    Frames(40);
    EXPECT_FALSE(WindowManager::Instance().HasWindows());

    WindowManager::ShowWindowImmediate<MapTasksWindow>([](MapTasksWindow& w) { w.Show(true); });
    auto* window = Open<MapTasksWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Rows().empty());
    EXPECT_TRUE(window->endTasksDiscriptiontext->ActiveSelf());
    EXPECT_FALSE(window->tutorArrow->ActiveSelf());
}

TEST_F(MapTasksTest, TheLastTaskOfAZoneOpensTheNextZoneOnTheNextRunOfTheChain) {
    // The first zone opened out of its fog when the map first started.
    EXPECT_TRUE(Told(AnimatorOf("zone"), "SetTrigger start_fog"));
    EXPECT_TRUE(Told(AnimatorOf("zone"), "SetTrigger fog_out"));
    WinLevels(5);
    EXPECT_EQ(ZoneState("zone_01"), Velmoran::State::ZoneState::IN_PROGRESS);
    EXPECT_TRUE(Told(AnimatorOf("zone", "zone_02"), "SetTrigger start_fog"));
    PayTheFirstZonesTasks();
    EXPECT_EQ(ZoneState("zone_02"), Velmoran::State::ZoneState::READY_TO_UNLOCK);
    announced.clear();
    Testing::LoadedMap()->UpdateState();
    // The fixed house brings the dragon's wall quest into view first: 2.5 s.
    Frames(170);
    CloseTheDailyWindows([this](int n) { Frames(n); });
    EXPECT_EQ(Velmoran::State::MapController::Instance()->GetQuestProgress("dragons_wall_zone_01").State,
              Velmoran::State::QuestState::IN_PROGRESS);
    EXPECT_EQ(ZoneState("zone_02"), Velmoran::State::ZoneState::IN_PROGRESS);
    EXPECT_TRUE(Told(AnimatorOf("zone", "zone_02"), "SetTrigger fog_out"));
    EXPECT_EQ(announced, std::vector<std::string>{"unlock_zone_02"});
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
}

TEST_F(MapTasksTest, AZoneShowsTheLatestCompletedStageAndTheStagesAfterIt) {
    auto stage = [](const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        return std::pair{&object->AddComponent<Engine::Animator>(), Engine::Ref<Engine::Component>(&object->AddComponent<TaskHolder>())};
    };
    const auto [first, firstHolder] = stage("first");
    const auto [second, secondHolder] = stage("second");
    const auto [third, thirdHolder] = stage("third");
    TaskController::Instance()->ReceiveReward(Task("unlock_characters_zone_01"));
    auto zone = Engine::GameObject::Create("Zone");
    zone->AddComponent<TaskSteps>(
        "zone_01",
        std::vector<Velmoran::Game::Map::TasksOnZone>{{{{"unlock_zone_01", firstHolder, {}},
                                                        {"unlock_characters_zone_01", secondHolder, {}},
                                                        {"unlock_pet_owl", thirdHolder, {}}}}},
        std::vector<Velmoran::State::ZoneState>{Velmoran::State::ZoneState::IN_PROGRESS,
                                                Velmoran::State::ZoneState::READY_TO_UNLOCK});
    Frames(1);
    EXPECT_TRUE(first->Calls().empty());
    EXPECT_TRUE(Told(*second, "SetTrigger start_done"));
    EXPECT_TRUE(Told(*third, "SetTrigger start_undone"));

    EventManager::Fire(Tovask::Events::OnZoneRevive{});
    EXPECT_TRUE(Told(*third, "SetTrigger fadein"));
    EXPECT_TRUE(first->Calls().empty());
}

// What a fresh view of a zone or a quest shows for the saved states, as
// "zone state: triggers" and "quest state / zone state: triggers".
TEST_F(MapTasksTest, ZoneAndQuestViewsShowTheirSavedStates) {
    auto* map = Velmoran::State::MapController::Instance();
    const auto triggers = [](const Engine::Animator& animator) {
        std::string text;
        for (const auto& call : animator.Calls())
            if (call.starts_with("SetTrigger ")) text += (text.empty() ? "" : " ") + call.substr(11);
        return text.empty() ? "-" : text;
    };
    const auto zoneLook = [&](const std::string& zoneId) {
        auto& object = *Engine::GameObject::Create("ZoneView");
        auto& animator = object.AddComponent<Engine::Animator>();
        object.AddComponent<Velmoran::Game::Map::ZoneHolder>().Init(zoneId);
        return triggers(animator);
    };
    const auto questLook = [&](const std::string& questId) {
        auto& object = *Engine::GameObject::Create("QuestView");
        auto& animator = object.AddComponent<Engine::Animator>();
        auto& quest = object.AddComponent<Velmoran::Game::Map::QuestHolder>();
        quest.anim = &animator;
        quest.Init(questId);
        return triggers(animator);
    };
    // A fresh save: the first zone has opened, the second is disabled.
    std::string looks = "DISABLED zone: " + zoneLook("zone_02") + "\n";
    looks += "DISABLED quest / DISABLED zone: " + questLook("bakery_zone_02") + "\n";
    looks += "IN_PROGRESS zone: " + zoneLook("zone_01") + "\n";
    looks += "DISABLED quest / IN_PROGRESS zone: " + questLook("dragons_wall_zone_01") + "\n";
    map->QuestAppeared("dragons_wall_zone_01");
    looks += "IN_PROGRESS quest: " + questLook("dragons_wall_zone_01") + "\n";
    map->CompleteQuest("dragons_wall_zone_01");
    looks += "COMPLETED quest: " + questLook("dragons_wall_zone_01") + "\n";
    map->OnZoneQuestCompleted("zone_01");
    looks += "READY_TO_ACTIVATE zone: " + zoneLook("zone_01") + "\n";
    map->CompleteZone("zone_01");
    looks += "COMPLETED zone: " + zoneLook("zone_01") + "\n";
    map->LockZone("zone_02");
    looks += "LOCKED zone: " + zoneLook("zone_02") + "\n";
    EXPECT_EQ(looks,
              "DISABLED zone: start_fog\n"
              "DISABLED quest / DISABLED zone: -\n"
              "IN_PROGRESS zone: start_dead\n"
              "DISABLED quest / IN_PROGRESS zone: start_done\n"
              "IN_PROGRESS quest: start_undone\n"
              "COMPLETED quest: start_done\n"
              "READY_TO_ACTIVATE zone: start_dead\n"
              "COMPLETED zone: start_dead start_alive\n"
              "LOCKED zone: start_fog\n");
    EXPECT_THROW(questLook("quest_of_no_zone"), std::runtime_error);
}

// How the fog mask camera draws each zone's mask now: "fogged" at full
// strength, "clearing" while it fades, "clear" once it is gone; and the fog
// plane drawn on the screen through the mask, which the screen never shows.
std::string FogLooks() {
    const Engine::DrawList list = Engine::BuildDrawList();
    const Engine::DrawItem* plane = list.Find("FogPlane");
    if (!plane || plane->mask.empty() || list.Find("FogMask")) return "no fog through its mask";
    std::string looks;
    for (const char* zone : {"Zone_zone_01", "Zone_zone_02"}) {
        std::string look = "clear";
        for (const Engine::TextureDraw& drawn : list.Textures())
            for (const Engine::DrawItem& item : drawn.items)
                if (item.object == "FogMask" && item.source->Parent()->Name() == zone && drawn.texture == plane->mask)
                    look = item.color.a >= 1 ? "fogged" : "clearing";
        looks += std::string(looks.empty() ? "" : " ") + zone + ": " + look;
    }
    return looks;
}

// Zones' states as saved (zone_01, zone_02), the map started anew on them: a
// locked zone lies under fog, an open one is clear, and the chain's unlock
// clears the fog.
TEST_F(MapTasksTest, TheFogLiesOverTheLockedZonesAsSavedAndClearsAsAZoneUnlocks) {
    auto* map = Velmoran::State::MapController::Instance();
    std::string looks;
    const auto start = [&](const std::string& saved) {
        Engine::SceneManager::LoadScene("map_01");
        Frames(2);
        looks += saved + " -> " + FogLooks() + "\n";
    };
    // The fixture's map opened the first zone out of its fog as it first started.
    looks += "first start -> " + FogLooks() + "\n";
    Frames(60);
    looks += "IN_PROGRESS, DISABLED -> " + FogLooks() + "\n";
    WinLevels(5);
    PayTheFirstZonesTasks();
    ASSERT_EQ(ZoneState("zone_02"), Velmoran::State::ZoneState::READY_TO_UNLOCK);
    looks += "ready to unlock -> " + FogLooks() + "\n";
    // The chain's unlock: the mask fades out over a second.
    Testing::LoadedMap()->UpdateState();
    for (int i = 0; i < 600 && ZoneState("zone_02") != Velmoran::State::ZoneState::IN_PROGRESS; ++i) {
        Frames(1);
        CloseTheDailyWindows([this](int n) { Frames(n); });
    }
    ASSERT_EQ(ZoneState("zone_02"), Velmoran::State::ZoneState::IN_PROGRESS);
    Frames(1);
    looks += "unlocked -> " + FogLooks() + "\n";
    Frames(60);
    looks += "a second later -> " + FogLooks() + "\n";
    start("COMPLETED, IN_PROGRESS");
    map->LockZone("zone_02");
    start("COMPLETED, LOCKED");
    EXPECT_EQ(looks,
              "first start -> Zone_zone_01: clearing Zone_zone_02: fogged\n"
              "IN_PROGRESS, DISABLED -> Zone_zone_01: clear Zone_zone_02: fogged\n"
              "ready to unlock -> Zone_zone_01: clear Zone_zone_02: fogged\n"
              "unlocked -> Zone_zone_01: clear Zone_zone_02: clearing\n"
              "a second later -> Zone_zone_01: clear Zone_zone_02: clear\n"
              "COMPLETED, IN_PROGRESS -> Zone_zone_01: clear Zone_zone_02: clear\n"
              "COMPLETED, LOCKED -> Zone_zone_01: clear Zone_zone_02: fogged\n");
}

// Zoomed in and moved up to where the zones meet, the map camera's fog mask
// still lies over the screen where the main camera would show the masks.
TEST_F(MapTasksTest, TheFogMaskFollowsTheMapCamerasPlaceAndZoom) {
    auto& map = *Testing::MapCamera();
    map.ZoomCamera(4, 1);
    map.FocusOn({0, 25, -10}, true, 0);
    Frames(1);
    const Engine::Camera& main = *Engine::Camera::Main();
    const Engine::DrawList list = Engine::BuildDrawList();
    ASSERT_EQ(list.Textures().size(), 1u);
    const Engine::TextureDraw& mask = list.Textures()[0];
    ASSERT_FALSE(mask.items.empty());
    const Engine::DrawItem& zone = mask.items.back();
    EXPECT_EQ(zone.source->Parent()->Name(), "Zone_zone_02");
    const Engine::Rect world = zone.worldRect;
    const Engine::Vec3 low = main.WorldToScreenPoint({world.x, world.y, 0});
    const Engine::Vec3 high = main.WorldToScreenPoint({world.XMax(), world.YMax(), 0});
    const float across = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(mask.width);
    const float up = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(mask.height);
    EXPECT_NEAR(zone.screenRect.x * across, low.x, 1);
    EXPECT_NEAR(zone.screenRect.y * up, low.y, 1);
    EXPECT_NEAR(zone.screenRect.XMax() * across, high.x, 1);
    EXPECT_NEAR(zone.screenRect.YMax() * up, high.y, 1);
    EXPECT_LT(low.y, static_cast<float>(Engine::Screen::Height()) / 2) << "the zones meet below the screen's middle";
}

// Fixing the house brings the dragon's wall into view at the next run of
// the chain: "break", 2 s, "start_undone", and the run goes on 0.5 s later.
TEST_F(MapTasksTest, AQuestWhoseRuleCameTrueAppearsAtTheNextRunOfTheChain) {
    auto& quest = *Testing::LoadedMap()->questsManager->questHolders.at(0).Get();
    ASSERT_EQ(quest.Info(), "dragons_wall_zone_01");
    TaskController::Instance()->ReceiveReward(Task("fix_house_zone_01"));
    Testing::LoadedMap()->UpdateState();
    Frames(2);
    EXPECT_EQ(quest.anim->Calls().back(), "SetTrigger break");
    EXPECT_EQ(Velmoran::State::MapController::Instance()->GetQuestProgress("dragons_wall_zone_01").State,
              Velmoran::State::QuestState::IN_PROGRESS);
    Frames(118);  // 2 s
    EXPECT_EQ(quest.anim->Calls().back(), "SetTrigger start_undone");
    EXPECT_FALSE(Testing::LoadedMap()->IsReady());
    Frames(60);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    // Its task done, it plays its stage and shows itself done.
    quest.OnTaskComplete();
    EXPECT_EQ(Velmoran::State::MapController::Instance()->GetQuestProgress("dragons_wall_zone_01").State,
              Velmoran::State::QuestState::COMPLETED);
    EXPECT_TRUE(Told(*quest.anim, "SetTrigger quest_do"));
}

// A character leaves the map once its level is won, checked once as the map starts.
TEST_F(MapTasksTest, ACharacterStaysUntilItsLevelIsWonAndIsCheckedOncePerStart) {
    auto* oldMan = Engine::FindFirstOfType<Velmoran::Game::Map::CharacterDiactivator>();
    ASSERT_NE(oldMan, nullptr);
    EXPECT_TRUE(oldMan->Object().ActiveSelf());
    auto& leaver = Engine::GameObject::Create("Leaver")->AddComponent<Velmoran::Game::Map::CharacterDiactivator>();
    leaver.levelConditionId = "level_001_01";
    WinLevels(1);
    EventManager::Fire(Tovask::Events::OnPostStart2{Velmoran::State::SceneTypes::Map});
    EXPECT_FALSE(leaver.Object().ActiveSelf());
    leaver.Object().SetActive(true);
    EventManager::Fire(Tovask::Events::OnPostStart2{Velmoran::State::SceneTypes::Map});
    EXPECT_TRUE(leaver.Object().ActiveSelf());
}

// The dragon's wall quest sits right of the first zone's middle, where the
// camera looks as the map opens; a tap on it opens the tasks.
TEST_F(MapTasksTest, ATapOnAQuestObjectOpensTheTasks) {
    WinLevels(1);
    Frames(30);
    ASSERT_TRUE(Testing::LoadedMap()->IsReady());
    const Engine::Vec2 quest{540 + 5.5f * 60, 960 + (1 - 4) * 60.0f};
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, quest, true});
    Frames(1);
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Up, 0, quest, true});
    Frames(40);
    EXPECT_NE(Open<MapTasksWindow>(), nullptr);
}

// The dialogue that opens the second zone turns the camera to it as it starts.
TEST_F(MapTasksTest, AZonesDialogueTurnsTheCameraToTheZoneAsItStarts) {
    auto& camera = Testing::MapCamera()->Object();
    const float before = camera.Position().y;
    EventManager::Fire(Tovask::Events::OnDialogueShown{"unlock_zone_02"});
    Frames(40);
    EXPECT_EQ(camera.Position().y, before) << "only as it starts";
    EventManager::Fire(Tovask::Events::OnDialogueStart{"unlock_zone_02"});
    Frames(40);
    EXPECT_NEAR(camera.Position().y, 46, 0.01);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// The plate that announces more to come stays hidden as the chain ends,
// tasks left or none, also after something showed it; the camera stays.
// The cases run in turn on one map: once done, the tasks stay done.
TEST_F(MapTasksTest, TheEndOfTheTasksLeavesTheSoonPlateHiddenAndTheCameraWhereItWas) {
    auto* endContent = Testing::LoadedMap()->endConentManager.Get();
    ASSERT_NE(endContent, nullptr);
    Engine::GameObject& plate = *endContent->soonPlateGo.Get();
    struct Case {
        const char* name;
        bool completeEveryTask;
        bool focusedBefore;
    };
    const std::vector<Case> cases{
        {"tasks left", false, false},
        {"the tasks run out", true, false},
        {"the plate focused on before", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.completeEveryTask)
            for (const auto& [id, task] : Velmoran::State::DefsController::Instance()->Defs().TaksInfo)
                TaskController::Instance()->CompleteTask(task);
        if (c.focusedBefore) {
            endContent->FocusOnSoonPlate(true);
            Frames(2);
            ASSERT_TRUE(plate.ActiveSelf());
        }
        const float cameraY = Testing::MapCamera()->Object().Position().y;
        Testing::LoadedMap()->UpdateState();
        for (int i = 0; i < 600 && !Testing::LoadedMap()->IsReady(); ++i) Frames(1);
        EXPECT_TRUE(Testing::LoadedMap()->IsReady());
        EXPECT_FALSE(plate.ActiveSelf());
        Frames(60);
        EXPECT_FLOAT_EQ(Testing::MapCamera()->Object().Position().y, cameraY);
    }
}

}  // namespace
}  // namespace Testing
