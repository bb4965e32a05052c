/*
 * Shows a goal as either a check mark or its remaining count, switching the two on opposite values
 * of `achieved`; an unset part is skipped.
 */
#include "windows/GoalLoseWindow.h"

#include <string>


namespace Velmoran::Game::UI {

void GoalLoseWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(iconPivot, checkMark, countText); }

void GoalLoseWindow::Init(bool achieved, int count) {
    if (auto* mark = checkMark.Get()) mark->SetActive(achieved);
    if (auto* text = countText.Get()) {
        text->Object().SetActive(!achieved);
        text->SetText(std::to_string(count));
    }
}

}  // namespace Velmoran::Game::UI
