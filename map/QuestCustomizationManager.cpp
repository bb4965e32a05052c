/*
 * Builds a lookup table from task id to handler out of the scene's list, then drives the handlers
 * through it. Setup has to run before the two force-show routines, because they search the table,
 * while UpdateState walks the list itself in scene order. The routines await a handler or a
 * window, so the sequence that called them goes on after that step ends.
 */
#include "map/QuestCustomizationManager.h"

#include <memory>
#include <stdexcept>

#include "presentation/windows/WindowManager.h"
#include "state/customization/QuestCustomizationController.h"
#include "windows/IntroduceCustomizationWindow.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowType;

void QuestCustomizationManager::Setup() {
    // Without the clear, a second Setup would meet its own earlier entries and report them as
    // repeated ids.
    allQuestsDict_.clear();
    // The table is filled completely before the first Init, so a repeated id throws while no
    // handler has been started.
    for (const QuestSettings& quest : allQuests)
        if (!allQuestsDict_.emplace(quest.TaskId, quest.Handler).second)
            throw std::runtime_error("customization of task " + quest.TaskId + " is set twice");
    for (const QuestSettings& quest : allQuests)
        if (auto* handler = quest.Handler.Get()) handler->Init(quest.TaskId);
}

Engine::Routine QuestCustomizationManager::UpdateState() {
    for (const QuestSettings& quest : allQuests)
        if (auto* handler = quest.Handler.Get()) co_await handler->UpdateProgressRoutine();
}

std::vector<std::string> QuestCustomizationManager::GetSpritesByTaskId(const std::string& taskId, int count) const {
    std::vector<std::string> sprites;
    // Looks count from zero: task "a" with count 2 asks for a_0 and a_1, and a count of zero or
    // less gives an empty list.
    for (int i = 0; i < count; ++i) sprites.push_back(customizationIcons.GetIconById(taskId + "_" + std::to_string(i)));
    return sprites;
}

// The id is taken by value because the coroutine can outlive the caller's string.
Engine::Routine QuestCustomizationManager::TryForceShowCustomizationRoutine(std::string taskId) {
    if (allQuestsDict_.empty()) throw std::runtime_error("AllQuestsDict is empty");
    const auto found = allQuestsDict_.find(taskId);
    // A task with nothing to customize ends the step quietly; the introduction below throws for
    // the same miss.
    if (found == allQuestsDict_.end()) co_return;
    if (auto* handler = found->second.Get()) co_await handler->ForceShowRoutine();
}

Engine::Routine QuestCustomizationManager::TryForceShowIntroduceCustomizationRoutine(std::string taskId) {
    if (!State::QuestCustomizationController::Instance()->TryFinishTutorial()) co_return;
    const auto found = allQuestsDict_.find(taskId);
    if (found == allQuestsDict_.end()) throw std::runtime_error("cant find task " + taskId + " in dict");
    Engine::Ref<Engine::GameObject> target(found->second ? &found->second->Object() : nullptr);
    Quenzal::Common::UI::WindowManager::ShowWindow<Game::UI::IntroduceCustomizationWindow>(
        [target](Game::UI::IntroduceCustomizationWindow& window) {
            if (auto* object = target.Get()) window.Show(*object);
        });
    co_await std::make_shared<Game::UI::WaitUntilWindowHide>(WindowType::IntroduceCustomizationWindow);
}

}  // namespace Velmoran::Game::Map
