#include "windows/widgets/IncGoldView.h"

#include <string>

#include "windows/CloneRefs.h"

namespace Velmoran::Game::UI {

void IncGoldView::RemapAfterClone(const Engine::CloneMap& map) {
    RemapRefs(map, animatorController, goldValueText, effect);
}

void IncGoldView::Show(int goldValue) {
    if (auto* animator = animatorController.Get()) animator->SetTrigger("Show");
    if (auto* particles = effect.Get()) particles->Play();
    if (auto* text = goldValueText.Get()) text->SetText("+" + std::to_string(goldValue));
}

}  // namespace Velmoran::Game::UI
