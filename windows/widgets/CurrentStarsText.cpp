/*
 * Supplies a counting label with the star total of the current map: the progress controller gives
 * the present value, and StarsChanged events pass later totals on to CountTo.
 */
#include "windows/widgets/CurrentStarsText.h"

#include "events/EventManager.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

int CurrentStarsText::CurrentValue() const {
    const auto* progress = State::ProgressController::Instance();
    // With no progress controller the count is 0.
    return progress ? progress->GetStarsOnCurrentMap() : 0;
}

void CurrentStarsText::Listen() {
    starsChanged_ = EventManager::Subscribe<Tovask::Events::StarsChanged>(this, &CurrentStarsText::OnStarsChanged);
}

void CurrentStarsText::StopListening() {
    starsChanged_.Reset();
}

void CurrentStarsText::OnStarsChanged(const Tovask::Events::StarsChanged& e) { CountTo(e.StarsCount); }

}  // namespace Velmoran::Game::UI
