/*
 * Plays the cage's particles, where set, and switches its object off after a break.
 */
#include "map/CageView.h"

#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

void CageView::Init() {
    if (auto* particle = idleParticle.Get()) particle->Play();
}

void CageView::Break() {
    if (auto* particle = breakParticle.Get()) particle->Play();
    // The routine delays the hiding by 0.2 seconds; Break itself returns at once.
    StartRoutine(HideAfterBreak());
}

Engine::Routine CageView::HideAfterBreak() {
    co_await Engine::WaitForSeconds{BREAK_HIDE_SECONDS};
    Disable();
}

void CageView::Disable() { Object().SetActive(false); }

}  // namespace Velmoran::Game::Map
