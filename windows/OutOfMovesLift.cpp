/*
 * Moves two level widgets above the out-of-moves window and back again, driven by the two window
 * callbacks. Highlight stores each original parent and sorting layer before changing it, and
 * Revert restores from those stores and empties them, so Revert can be called at any time, also
 * with nothing lifted.
 */
#include "windows/OutOfMovesLift.h"

#include "match/flow/LevelWidget.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowManager.h"

namespace Velmoran::Game::UI {

using Match::LevelWidget;
using Quenzal::Common::UI::WindowType;

namespace {

bool IsOutOfMoves(const Quenzal::Common::UI::WindowController* window) {
    return window && window->Type == WindowType::LevelAddMovesWindow;
}

}  // namespace

void OutOfMovesLift::OnTopWindowChange(const Quenzal::Common::UI::WindowController* window) {
    if (IsOutOfMoves(window)) Highlight();
    else Revert();
}

void OutOfMovesLift::OnWindowHide(const Quenzal::Common::UI::WindowController* window) {
    if (IsOutOfMoves(window)) Revert();
}

void OutOfMovesLift::Highlight() {
    // Puts back an earlier lift first; otherwise a second call in a row would store the lifted
    // parent and layers as the originals.
    Revert();
    Engine::GameObject* dial = LevelWidget::Find(LevelWidget::Kind::PowerupsDial);
    Engine::RectTransform* uiParent = Quenzal::Common::UI::WindowManager::Instance().CurrentUIParent();
    if (dial && uiParent) {
        pet_ = dial;
        cachedPetParent_ = dial->Parent();
        dial->SetParent(&uiParent->Object(), true);
    }
    Engine::GameObject* witch = LevelWidget::Find(LevelWidget::Kind::Mascot);
    if (!witch) return;
    for (Engine::Renderer* renderer : witch->GetComponentsInChildren<Engine::Renderer>()) {
        cachedWitchRendererLayers_.emplace_back(renderer, renderer->SortingLayerId());
        renderer->SetSortingLayerName(witchSortingLayer);
    }
}

void OutOfMovesLift::Revert() {
    if (Engine::GameObject* pet = pet_.Get()) pet->SetParent(cachedPetParent_.Get(), true);
    pet_ = nullptr;
    cachedPetParent_ = nullptr;
    // Renderers destroyed since the lift come back null from their Ref and are skipped.
    for (const auto& [renderer, layerId] : cachedWitchRendererLayers_)
        if (Engine::Renderer* alive = renderer.Get()) alive->SetSortingLayerId(layerId);
    cachedWitchRendererLayers_.clear();
}

}  // namespace Velmoran::Game::UI
