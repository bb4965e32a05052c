/*
 * Runs the map's start-up chain and tells listeners whether the map takes input. OnCreate fills
 * the chain's slots; Setup prepares the managers and then asks for a run through UpdateState,
 * which starts UpdateStateRoutine or marks one more pass as queued. Each pass turns ready off,
 * awaits the chain, turns ready on and fires OnMapInited. The flags settingUp_, running_ and
 * queued_ together keep passes from overlapping, and dialogueOpen_ does the same for
 * CheckDialogues.
 */
#include "map/MapHolder.h"

#include <exception>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/OfferButtons.h"
#include "map/FortuneWheelForceShow.h"
#include "map/PiggyBankForceShow.h"
#include "map/UnlimitedLivesForceShow.h"
#include "presentation/windows/WindowManager.h"
#include "state/DefsController.h"
#include "state/daily/DailyRewardsController.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"
#include "windows/StartLevelWindow.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using Step = MapStartupChain::Step;

void MapHolder::OnCreate() {
    taskComplete_ = EventManager::Subscribe<Tovask::Events::OnTaskComplete>(this, &MapHolder::OnTaskComplete);
    SetOwnSteps();
}

void MapHolder::OnRemoved() {
    taskComplete_.Reset();
}

void MapHolder::SetOwnSteps() {
    // The manager is looked up when the step runs, not when it is set, so the field may still be
    // empty at this point. If it is empty during a run, the step simply ends.
    const auto quests = [this]() -> Engine::Routine {
        if (auto* manager = questsManager.Get()) co_await manager->UpdateState();
    };
    const auto dialogues = [this] { return CheckDialogues(); };
    chain_.SetStep(Step::Quests, quests);
    chain_.SetStep(Step::Dialogues, dialogues);
    chain_.SetStep(Step::Zones, [this]() -> Engine::Routine {
        if (auto* zones = zonesManager.Get()) co_await zones->UpdateState();
    });
    chain_.SetStep(Step::Pets, [this]() -> Engine::Routine {
        if (auto* pets = petsManager.Get()) co_await pets->UpdateState();
    });
    // The same two callables fill a second pair of slots, and each call makes a fresh routine. A
    // dialogue that became due since the first check can so open later in the same run.
    chain_.SetStep(Step::QuestsAgain, quests);
    chain_.SetStep(Step::DialoguesAgain, dialogues);
    chain_.SetStep(Step::Tasks, [this]() -> Engine::Routine {
        if (auto* tasks = taskManager.Get()) co_await tasks->UpdateState();
    });
    chain_.SetStep(Step::QuestCustomization, [this]() -> Engine::Routine {
        if (auto* customization = questCustomizationManager.Get()) co_await customization->UpdateState();
    });
    SetOfferSteps(chain_, saleButton);
    chain_.SetStep(Step::PiggyBank, TryForceShowPiggyBank);
    chain_.SetStep(Step::UnlimitedLives, TryForceShowUnlimitedLives);
    chain_.SetStep(Step::FortuneWheel, TryForceShowFortuneWheel);
    chain_.SetStep(Step::DailyTasks, [] { return State::DailyTasksController::Instance()->TryShowPopupRoutine(); });
    chain_.SetStep(Step::DailyRewards, []() -> Engine::Routine {
        if (auto* dailyRewards = Quenzal::State::DailyRewardsController::Instance())
            co_await dailyRewards->TryShowRoutine();
    });
}

// A scene whose views do not match the map's definition is logged; the
// chain still runs, so the map never stays locked. A run asked for while the
// managers set up (a task completed on the way) is this set-up's own run.
void MapHolder::Setup() {
    settingUp_ = true;
    // One try covers all the managers, so a throw skips those listed after it: if the quests
    // throw, the zones are already set up, while pets, tasks, the daily button and customization
    // are not.
    try {
        if (auto* zones = zonesManager.Get()) zones->Setup();
        if (auto* quests = questsManager.Get()) quests->Setup();
        if (auto* pets = petsManager.Get()) pets->Setup();
        if (auto* tasks = taskManager.Get()) tasks->Setup(true);
        if (auto* daily = dailyQuestMainButton.Get()) daily->InitView(true);
        if (auto* customization = questCustomizationManager.Get()) customization->Setup();
    } catch (const std::exception& e) {
        Log::TraceError(LogTag::Map, std::string("map set-up failed: ") + e.what());
    }
    // Must fall before the call below, which would otherwise return at its first check and leave
    // the map without its run.
    settingUp_ = false;
    UpdateState();
}

void MapHolder::UpdateState() {
    if (settingUp_) return;
    if (running_) {
        queued_ = true;
        return;
    }
    StartRoutine(UpdateStateRoutine());
}

void MapHolder::DisableAllButtons(bool instant) {
    if (auto* activator = mapElementsActivator.Get()) activator->DisableAll(instant);
}

// A run asked for while one goes starts when it ends, once however often it
// was asked; each run ends ready.
Engine::Routine MapHolder::UpdateStateRoutine() {
    running_ = true;
    do {
        // Cleared at the start of the pass, so that a request made during the chain or by a
        // listener is still seen by the loop's condition. Clearing it after the chain would lose
        // such a request.
        queued_ = false;
        ChangeReadyState(false);
        co_await chain_.Run();
        if (auto* endContent = endConentManager.Get()) endContent->Init();
        ChangeReadyState(true);
        // Fired while running_ is still true: a handler that calls UpdateState queues another pass
        // instead of starting a second routine beside this one.
        EventManager::Fire(Tovask::Events::OnMapInited{});
        // While a window is up the buttons stay as they are; the activator brings the ready ones
        // back when a window other than the pre-loading one disappears.
        if (!WindowManager::Instance().HasWindows())
            if (auto* activator = mapElementsActivator.Get()) activator->TryActivateAll();
    } while (queued_);
    running_ = false;
}

// The first of the map's dialogues that is due and can open from the map:
// an unknown id or a custom dialogue (which only code opens) is logged and
// passed over, so it never holds back the dialogues after it.
const State::DialogueInfo* MapHolder::DueDialogue() const {
    const auto* map = State::MapController::Instance()->MapInfo();
    if (!map) return nullptr;
    const auto& defs = State::DefsController::Instance()->Defs().Dialogues;
    const auto* shown = State::DialoguesContoller::Instance();
    const auto* progress = State::ProgressController::Instance();
    for (const std::string& id : map->Dialogues) {
        const State::DialogueInfo* dialogue = defs.Find(id);
        if (!dialogue) {
            Log::TraceError(LogTag::Map, "dialogue id: " + id + " not fount on map: " + map->Name);
            continue;
        }
        // A repeatable dialogue skips the check of its shown state but still needs its condition
        // to be done.
        const bool fresh = dialogue->Repeatable || shown->GetDialogueState(id) == State::DialogueState::NOT_SHOWN;
        if (!fresh || !progress->IsDone(dialogue->Condition)) continue;
        // Tested after the state and the condition, so the warning is logged only for a custom
        // dialogue that would otherwise have opened now.
        if (dialogue->Custom) {
            Log::TraceWarning(LogTag::Map, "dialogue " + id + " is custom: the map does not open it");
            continue;
        }
        return dialogue;
    }
    return nullptr;
}

Engine::Routine MapHolder::CheckDialogues() {
    const State::DialogueInfo* dialogue = DueDialogue();
    auto* holder = dialogueHolder.Get();
    // This method is public and may be called outside the chain; the flag makes a second call end
    // at once while the first still waits for its dialogue.
    if (!dialogue || !holder || dialogueOpen_) co_return;
    DisableAllButtons(false);
    dialogueOpen_ = true;
    // The flag has to fall on a throw too, or each later call would end at the check above. The
    // exception then goes on to the awaiting caller.
    try {
        co_await holder->OpenDialogue(*dialogue, false);
    } catch (...) {
        dialogueOpen_ = false;
        throw;
    }
    dialogueOpen_ = false;
}

void MapHolder::ChangeReadyState(bool isReady) {
    // Set before the listeners are told, so IsReady already agrees with what they receive. They
    // are told on each call, even if the value is the same as before.
    isReady_ = isReady;
    // A listener may take itself off while it is told.
    const auto listeners = readyListeners_;
    for (const auto& [id, listener] : listeners) listener(isReady);
}

Engine::Connection MapHolder::AddReadyListener(ReadyListener listener) {
    const int id = nextListenerId_++;
    readyListeners_.emplace_back(id, std::move(listener));
    // The connection reaches the map through a Ref, so dropping it removes nothing once the Ref no
    // longer yields the map.
    return Engine::Connection([map = Engine::Ref<MapHolder>(this), id] {
        if (auto* holder = map.Get()) holder->RemoveReadyListener(id);
    });
}

void MapHolder::RemoveReadyListener(int id) {
    std::erase_if(readyListeners_, [id](const auto& entry) { return entry.first == id; });
}

void MapHolder::OnDotClick(const std::string& levelId) {
    WindowManager::ShowWindow<Game::UI::StartLevelWindow>(
        [levelId](Game::UI::StartLevelWindow& window) { window.Show(levelId, {}, false, std::nullopt); });
}

// Turns input off without asking for a run; the end of a run turns it on again.
void MapHolder::OnTaskComplete(const Tovask::Events::OnTaskComplete&) { ChangeReadyState(false); }

}  // namespace Velmoran::Game::Map
