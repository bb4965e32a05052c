#pragma once
#include "state/tutorial/TutorialController.h"
#include "state/witchcinema/WitchCinemaController.h"

namespace Testing {

// The map's introductions saved as seen, so that their windows stay out of
// the map's chain in tests about something else.
inline void SeeMapIntroductions() {
    auto* tutorials = Velmoran::State::TutorialController::Instance();
    for (const char* id : {"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp", "map_introduce_win_streak",
                           "map_introduce_piggy_bank", "map_introduce_tasks"})
        tutorials->CompleteTutorial(id);
}

// The witch cinema's window saved as closed once, so that it no longer
// opens by itself at the map's start.
inline void SeeTheWitchCinema() { Velmoran::State::WitchCinemaController::Instance()->OnWindowClosed(); }

}  // namespace Testing
