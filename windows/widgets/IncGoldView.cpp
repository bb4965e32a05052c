/*
 * Plays a gold gain in one call: animation trigger, particles and a signed amount, where 50 reads
 * "+50" and an unset part is skipped.
 */
#include "windows/widgets/IncGoldView.h"

#include <string>


namespace Velmoran::Game::UI {

void IncGoldView::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(animatorController, goldValueText, effect);
}

void IncGoldView::Show(int goldValue) {
    if (auto* animator = animatorController.Get()) animator->SetTrigger("Show");
    if (auto* particles = effect.Get()) particles->Play();
    if (auto* text = goldValueText.Get()) text->SetText("+" + std::to_string(goldValue));
}

}  // namespace Velmoran::Game::UI
