/*
 * Builds a game state of real controllers for a test and puts recorders in place of the services
 * around it. A test may fill `story` and call UseDefs, then Start creates a MetaGameState, whose
 * Reload registers the controllers and gives StoryStandIn the shared answers. Tick advances the
 * frames and runs the state's update, while calls to analytics, notifications and the daily bonus
 * window reach `outlets`. Answers and recordings belong to the fixture, so they outlive a second
 * Start in the same test.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/DateTime.h"
#include "core/utils/TimeUtils.h"
#include "platform/Asset.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "state/GameStateOf.h"
#include "state/LoadingController.h"
#include "state/ScenesController.h"
#include "state/balance/BalanceController.h"
#include "state/daily/DailyRewardsController.h"
#include "state/DefsController.h"
#include "state/links/IAnalytics.h"
#include "state/links/IDailyBonusWindow.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/INotifications.h"
#include "state/links/IStoryProgress.h"
#include "state/links/Outlet.h"
#include "state/lives/LivesController.h"
#include "state/map/MapController.h"
#include "state/moves/MovesController.h"
#include "state/progress/ProgressController.h"
#include "state/templates/TemplatesController.h"
#include "state/time/TimeController.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

// The meta-game controllers in one game state on the engine's virtual clock,
// with the definitions of content/ (or a test's own document), and stand-ins
// that answer for the story and economy controllers still to come and record
// what the controllers ask of analytics, notifications and windows.
namespace MetaTesting {

using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::DateTime;
using Velmoran::State::Common::PriceInfo;

// What the later controllers would answer, and what they were told.
struct StoryAnswers {
    // Looked up at each call, so a test can change an entry after Start. An id without an entry
    // counts as CLOSED here and as NOT_SHOWN in `dialogues`.
    std::map<std::string, Velmoran::State::Task::TaskState> tasks;
    std::map<std::string, Velmoran::State::DialogueState> dialogues;
    bool allStarsCollected = false;
    PriceInfo reward = PriceInfo::FromHardCurrency(30);
    std::vector<std::pair<bool, int>> rewardsAsked;  // (repeated, difficulty)
    int receivedStars = 0;
    int dailyOfferResets = 0;
};

// One controller answers five interfaces. It holds nothing but the shared pointer, so destroying
// and rebuilding the state loses neither the answers nor the counts.
class StoryStandIn : public Quenzal::State::StateController<StoryStandIn>,
                     public Velmoran::State::ITaskProgress,
                     public Velmoran::State::IDialogueProgress,
                     public Velmoran::State::ILevelRewards,
                     public Velmoran::State::IStarsChest,
                     public Velmoran::State::IDailyOffer {
public:
    StoryStandIn(Quenzal::State::GameState& owner, std::shared_ptr<StoryAnswers> answers)
        : StateController(owner), answers_(std::move(answers)) {}

    Velmoran::State::Task::TaskState GetTaskState(const std::string& taskId) const override {
        const auto found = answers_->tasks.find(taskId);
        return found == answers_->tasks.end() ? Velmoran::State::Task::TaskState::CLOSED : found->second;
    }
    bool AllStarsIsCollected() const override { return answers_->allStarsCollected; }
    Velmoran::State::DialogueState GetDialogueState(const std::string& id) const override {
        const auto found = answers_->dialogues.find(id);
        return found == answers_->dialogues.end() ? Velmoran::State::DialogueState::NOT_SHOWN : found->second;
    }
    // Returns the same reward whatever the arguments, by default 30 hard currency; the arguments
    // are only noted. The method can be const and still record because the answers lie behind the
    // pointer.
    PriceInfo CalcRewardForLevel(bool repeated, int difficulty) const override {
        answers_->rewardsAsked.emplace_back(repeated, difficulty);
        return answers_->reward;
    }
    void AddReceivedStars(int value) override { answers_->receivedStars += value; }
    void ResetOfferBoughtState() override { ++answers_->dailyOfferResets; }

private:
    std::shared_ptr<StoryAnswers> answers_;
};

class MetaGameState : public Quenzal::State::GameStateOf<MetaGameState> {
public:
    explicit MetaGameState(std::shared_ptr<StoryAnswers> answers) : answers_(std::move(answers)) {}

    void Reload(bool reset_profile) override {
        using namespace Velmoran::State;
        // The base Reload comes first, then the registrations, and InitialActions last, once the
        // controllers are in place.
        GameState::Reload(reset_profile);
        Register<BalanceController>("balance");
        Register<DefsController>("defs");
        Register<TemplatesController>("prefabs");
        Register<ProgressController>("progress");
        // Passed as a finished object because its constructor needs the answers besides the owner.
        Register("tasks", std::make_unique<StoryStandIn>(*this, answers_));
        Register<MapController>("map");
        Register<ScenesController>("scenes");
        Register<LoadingController>("loader");
        Register<Quenzal::State::DailyRewardsController>("daily_rewards");
        Register<MovesController>("moves_controller");
        InitialActions();
    }

private:
    std::shared_ptr<StoryAnswers> answers_;
};

// Records every call of the outside services.
struct OutletRecorder : Velmoran::State::IAnalytics,
                        Velmoran::State::INotifications,
                        Velmoran::State::IDailyBonusWindow {
    // Asks the recorder's flag at every poll, so a test ends the wait by setting windowHidden. It
    // refers to the recorder, which must outlive it. Show does not clear the flag: if it is still
    // true, the next wait ends at its first poll.
    struct HideWait : Engine::CustomWait {
        explicit HideWait(OutletRecorder& owner) : owner(owner) {}
        bool KeepWaiting() override { return !owner.windowHidden; }
        OutletRecorder& owner;
    };

    void GoldFlow(int amount, std::string_view source) override {
        goldFlows.emplace_back(amount, source);
        const auto* balance = Velmoran::State::BalanceController::Instance();
        // Read during the call, so it shows whether the gold was already added when the flow was
        // reported. Entry i belongs to goldFlows[i]; -1 means there was no balance controller.
        goldFlowBalances.push_back(balance ? balance->GetHardCurrency() : -1);
    }
    void WinGoldFlow(int amount, std::string_view levelId) override {
        wonLevels.emplace_back(levelId);
        // A win is recorded in both lists: WinGoldFlow(30, "level_001_01") adds that id to
        // wonLevels and (30, "win") to goldFlows.
        GoldFlow(amount, "win");
    }
    void ScheduleLivesNotification(TimeDelta delay) override { livesNotifications.push_back(delay); }
    void ScheduleDailyNotification(TimeDelta delay) override { dailyNotifications.push_back(delay); }
    void Show() override { ++windowsShown; }
    std::shared_ptr<Engine::CustomWait> WaitUntilHidden() override { return std::make_shared<HideWait>(*this); }

    std::vector<std::pair<int, std::string>> goldFlows;
    std::vector<int> goldFlowBalances;  // the hard currency each flow was reported with
    std::vector<std::string> wonLevels;  // the levels named by the wins' gold
    std::vector<TimeDelta> livesNotifications;
    std::vector<TimeDelta> dailyNotifications;
    int windowsShown = 0;
    bool windowHidden = false;
};

// Derived tests call Start themselves, after preparing files, definitions or answers. Until then
// `state` is null, and Tick and the controller shortcuts must not be used.
class MetaStateTest : public Testing::EngineTest {
protected:
    MetaStateTest() {
        StateTesting::EnableStateLogging();
        using Quenzal::Utils::LogTag;
        Quenzal::Utils::Log::SetActiveTags(
            {LogTag::State, LogTag::Utils, LogTag::Common, LogTag::Map, LogTag::Defs, LogTag::Loading});
        // The outlets get plain pointers into this fixture, set before any controller exists, so
        // calls made during Start are recorded too.
        Velmoran::State::Outlet<Velmoran::State::IAnalytics>::Set(&outlets);
        Velmoran::State::Outlet<Velmoran::State::INotifications>::Set(&outlets);
        Velmoran::State::Outlet<Velmoran::State::IDailyBonusWindow>::Set(&outlets);
    }
    ~MetaStateTest() override {
        // The state goes first, while the outlets are still set, so a call made as it ends still
        // finds the recorder. The pointers are then cleared before `outlets` itself is destroyed,
        // which happens after this body.
        state.reset();
        if (ownDefs_) Engine::Resources::UnregisterAsset("Configs/Defs");
        Velmoran::State::Outlet<Velmoran::State::IAnalytics>::Set(nullptr);
        Velmoran::State::Outlet<Velmoran::State::INotifications>::Set(nullptr);
        Velmoran::State::Outlet<Velmoran::State::IDailyBonusWindow>::Set(nullptr);
    }

    // A definitions document of the test's own, used by the next Start.
    void UseDefs(const std::string& rootBody) {
        // Takes only what stands inside the root element. The asset is registered under a global
        // name and would reach later tests, hence the flag that makes the destructor remove it.
        Engine::Resources::RegisterAsset("Configs/Defs",
                                         std::make_shared<Engine::TextAsset>("<root>" + rootBody + "</root>"));
        ownDefs_ = true;
    }

    // Builds (or rebuilds, on the files written so far) the game state.
    MetaGameState& Start() {
        // Without this, make_unique would build the new state while the old one still lived, and
        // the assignment would destroy the old one afterwards. The controllers are reached through
        // static Instance() calls, so two states must not overlap.
        state.reset();
        state = std::make_unique<MetaGameState>(story);
        // The constructor registers nothing; the controllers exist only after this call.
        state->Reload(false);
        return *state;
    }

    // Frames of `dt` seconds, each running the game state's update.
    void Tick(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            // One frame at a time, so that an update follows each: Tick(3, 1.0) gives three frames
            // of one second and three updates, not one long frame.
            Frames(1, dt);
            state->Update();
        }
    }

    // The device clock (UTC) set to that date-time.
    void SetClock(const DateTime& utc) {
        clock().Set(static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(utc)));
    }
    // Empty scenes of those names, and the loading scene a scene change goes through.
    static void RegisterScenes(const std::vector<std::string>& names) {
        int index = 0;
        // Indices start at 1: two names get 1 and 2, and the loading scene gets 3.
        for (const std::string& name : names) Engine::SceneManager::Register(name, ++index, [](Engine::Scene&) {});
        Engine::SceneManager::Register(Velmoran::State::LoadingController::LOADING_SCENE, ++index,
                                       [](Engine::Scene&) {});
    }

    // The game's own idea of the time, taken from the time controller and not straight from the
    // clock set above.
    DateTime Now() const { return Quenzal::State::TimeController::Instance()->InterpolatedTime(); }

    // These shortcuts dereference Instance() unchecked. Call them again after another Start
    // instead of keeping the reference, since the controllers are rebuilt.
    static Velmoran::State::ProgressController& Progress() { return *Velmoran::State::ProgressController::Instance(); }
    static Velmoran::State::MapController& Map() { return *Velmoran::State::MapController::Instance(); }
    static Velmoran::State::BalanceController& Balance() { return *Velmoran::State::BalanceController::Instance(); }
    static Quenzal::State::LivesController& Lives() { return *Quenzal::State::LivesController::Instance(); }
    static Velmoran::State::LoadingController& Loading() { return *Velmoran::State::LoadingController::Instance(); }
    static Quenzal::State::DailyRewardsController& Daily() {
        return *Quenzal::State::DailyRewardsController::Instance();
    }

    // Created with the fixture, so a test can fill it before Start.
    std::shared_ptr<StoryAnswers> story = std::make_shared<StoryAnswers>();
    OutletRecorder outlets;
    std::unique_ptr<MetaGameState> state;

private:
    bool ownDefs_ = false;
};

}  // namespace MetaTesting
