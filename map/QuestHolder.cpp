/*
 * Turns saved quest and zone states into animator triggers. Init binds the quest id and shows the
 * state at once; UpdateProgress and OnTaskComplete do nothing until that id is set. The state
 * lives in MapController, so the view reads it again at each refresh and keeps no copy.
 */
#include "map/QuestHolder.h"

#include <stdexcept>

#include "state/map/MapController.h"

namespace Velmoran::Game::Map {

using State::MapController;
using State::QuestState;
using State::ZoneState;

void QuestHolder::Trigger(const std::string& name) {
    if (auto* animator = anim.Get()) animator->SetTrigger(name);
}

void QuestHolder::Init(const std::string& questId) {
    questId_ = questId;
    std::string zoneId;
    if (!MapController::Instance()->TryGetZoneIdByQuestId(questId, zoneId))
        throw std::runtime_error("cant find zone by name: " + questId);
    ShowState();
}

void QuestHolder::ShowState() {
    auto* map = MapController::Instance();
    std::string zoneId;
    map->TryGetZoneIdByQuestId(questId_, zoneId);
    // A zone that is not found counts as DISABLED.
    const State::ZoneProgress* zone = nullptr;
    const ZoneState zoneState = map->TryGetZoneProgressById(zoneId, zone) ? zone->State : ZoneState::DISABLED;
    switch (map->GetQuestProgress(questId_).State) {
        case QuestState::DISABLED:
            // A disabled quest in a zone that is itself enabled takes the done look; in a disabled
            // zone no trigger is sent.
            if (zoneState != ZoneState::DISABLED) Trigger("start_done");
            break;
        case QuestState::IN_PROGRESS: Trigger("start_undone"); break;
        case QuestState::COMPLETED:
        case QuestState::READY_TO_APPEAR: Trigger("start_done"); break;
        case QuestState::READY_TO_COMPLETE: break;
    }
}

Engine::Routine QuestHolder::UpdateProgress() {
    if (questId_.empty()) co_return;
    if (MapController::Instance()->GetQuestProgress(questId_).State != QuestState::READY_TO_APPEAR) {
        ShowState();
        co_return;
    }
    // The controller is told before the waits, so the ShowState after the break reads the state
    // that call left behind.
    MapController::Instance()->QuestAppeared(questId_);
    Trigger("break");
    co_await Engine::WaitForSeconds{BREAK_SECONDS};
    ShowState();
    // Holds the caller a little longer, so a chain that awaits this view does not start its next
    // one at once.
    co_await Engine::WaitForSeconds{AFTER_APPEAR_SECONDS};
}

void QuestHolder::OnTaskComplete() {
    if (questId_.empty()) return;
    MapController::Instance()->CompleteQuest(questId_);
    Trigger("quest_do");
    Trigger("start_done");
}

}  // namespace Velmoran::Game::Map
