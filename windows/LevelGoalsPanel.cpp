/*
 * Fills a row of goal slots with the item icons and counts of a level. Showing empties the row at
 * once, then a routine requests the icon templates, waits until the templates controller is idle
 * and gives each goal with a positive count the next slot. A slot clones its icon from the
 * controller's table, so filling it before the wait is over could miss the template. Creation may
 * request the same icons ahead of time, which shortens that wait.
 */
#include "windows/LevelGoalsPanel.h"

#include "core/logging/Log.h"
#include "platform/tween/TransformTweens.h"
#include "state/DefsController.h"
#include "state/level/LevelController.h"
#include "state/map/MapController.h"
#include "state/templates/TemplatesController.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::TemplatesController;

void UIGoalIconPlace::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(_iconPivot, _countText); }

void UIGoalIconPlace::Show(const std::string& iconId, int targetCount) {
    const auto& icons = TemplatesController::Instance()->ItemIcons();
    const auto found = icons.find(iconId);
    // An unknown id and a known id whose template is empty end the same way, before the pivot or
    // the label is touched.
    if (found == icons.end() || !found->second) {
        Log::TraceErrorFormat(LogTag::UI, "UIGoalIconPlace. Item icon '{0}' not found!", iconId);
        return;
    }
    auto* pivot = _iconPivot.Get();
    icon_ = Engine::Instantiate(*found->second, pivot);
    if (auto* text = _countText.Get()) {
        text->SetText(std::to_string(targetCount));
        text->SetEnabled(true);
    }
    if (pivot) {
        // Scaling from zero needs this reset, because an earlier Show leaves the pivot at full
        // size.
        pivot->SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(*pivot, 1.0f, SCALE_IN_SECONDS);
    }
}

void UIGoalIconPlace::Hide() {
    if (auto* text = _countText.Get()) text->SetEnabled(false);
    // Clear also hides slots that were never filled, so a missing icon is normal. Dropping the
    // pointer afterwards keeps a second Hide from destroying the same object twice.
    if (icon_) Engine::Destroy(*icon_);
    icon_ = nullptr;
}

void LevelGoalsPanel::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(_goalIconPlaces);
}

void LevelGoalsPanel::OnCreate() {
    const auto* levels = State::LevelController::Instance();
    if (levels && levels->IsLevelActive()) return;
    if (const auto* map = State::MapController::Instance())
        if (const auto* level = map->GetActiveLevelInfo()) PrecacheGoals(*level);
}

void LevelGoalsPanel::PrecacheGoals(const State::LevelInfo& levelInfo) {
    TemplatesController::Instance()->StartPrecacheItemIcons(TemplatesController::SelectGoalsItemIconIds(levelInfo));
}

void LevelGoalsPanel::Show(const State::LevelInfo& levelInfo) {
    Clear();
    StartRoutine(LoadAndShow(levelInfo));
}

void LevelGoalsPanel::Clear() {
    for (auto& ref : _goalIconPlaces) {
        if (auto* place = ref.Get()) {
            place->Hide();
            place->Object().SetActive(false);
        }
    }
}

// The level is taken by value because the routine outlives the call to Show; a reference could
// dangle during the wait.
Engine::Routine LevelGoalsPanel::LoadAndShow(State::LevelInfo levelInfo) {
    PrecacheGoals(levelInfo);
    if (TemplatesController::Instance()->IsAnyOperationActive())
        co_await Engine::WaitWhile{[] { return TemplatesController::Instance()->IsAnyOperationActive(); }};
    State::LevelGoalCounts goals;
    State::DefsController::GetAllLevelGoals(levelInfo, goals);
    // The index moves on only for a shown goal, so skipped ones leave no gap: counts 5, 0 and 3
    // fill slots 0 and 1.
    size_t index = 0;
    for (const auto& [id, count] : goals)
        if (count > 0) ShowGoal(index++, id, count);
}

void LevelGoalsPanel::ShowGoal(size_t index, const std::string& id, int count) {
    if (index >= _goalIconPlaces.size()) {
        Log::TraceErrorFormat(LogTag::UI, "{0}. Can't show level goal #{1} not enough {2}-s.", "LevelGoalsPanel",
                              index, "UIGoalIconPlace");
        return;
    }
    if (auto* place = _goalIconPlaces[index].Get()) {
        place->Show(id, count);
        place->Object().SetActive(true);
    }
}

}  // namespace Velmoran::Game::UI
