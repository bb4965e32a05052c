/*
 * Runs a step that waits for a press on one booster button. The start opens the booster, looks up
 * its button, moves that button under the configured parent and subscribes to its press; both the
 * press and a missing button lead to the tutorial's Skip. Completion puts the button back under
 * the parent saved at the start. `clickToken_` is zero while nothing is subscribed.
 */
#include "tutorial/TutorHighlightBoosterButton.h"

#include "core/logging/Log.h"
#include "match/flow/boosters/BoosterButton.h"
#include "state/boosters/BoostersController.h"
#include "tutorial/InLevelTutorial.h"

namespace Velmoran::Game::Tutorial {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void TutorHighlightBoosterButton::Configure(InLevelTutorial& clickHandler, State::BoosterName boost,
                                            Engine::GameObject& parent) {
    clickHandler_ = &clickHandler;
    boost_ = boost;
    parent_ = &parent;
}

void TutorHighlightBoosterButton::OnStepStart() {
    // Drops a subscription left from an earlier start while `button_` still points at its button;
    // with `button_` cleared first there would be nothing to unsubscribe from.
    StopListening();
    button_ = nullptr;
    if (auto* boosters = State::BoostersController::Instance()) {
        boosters->TryOpenBooster(boost_);
        boosters->AddBooster(boost_, 1);
    }
    Match::BoosterButton* button = Match::BoosterButton::TryFind(boost_);
    if (!button) {
        Log::TraceErrorFormat(LogTag::Tutorial, "Can't find {0} {1}. Skip step...", "BoosterButton",
                              State::BoostersController::BoosterTypeConvert(boost_));
        if (InLevelTutorial* tutorial = clickHandler_.Get()) tutorial->Skip();
        return;
    }
    button_ = button;
    // Saved before the move, since afterwards Parent() would give the highlighting parent.
    cashedParent_ = button->Object().Parent();
    if (Engine::GameObject* parent = parent_.Get()) button->Object().SetParent(parent, true);
    button->ShowHint();
    clickToken_ = button->Subscribe([this](Match::BoosterButton&) {
        StopListening();
        if (InLevelTutorial* tutorial = clickHandler_.Get()) tutorial->Skip();
    });
}

void TutorHighlightBoosterButton::OnStepComplete() {
    Match::BoosterButton* button = button_.Get();
    // Null when the start found no button: nothing was moved, so there is nothing to put back.
    if (!button) return;
    StopListening();
    button->Object().SetParent(cashedParent_.Get(), true);
    if (Match::LevelStarter* level = Level(); level && level->Boosters())
        level->Boosters()->ForceHideVorlisk();
}

void TutorHighlightBoosterButton::OnRemoved() { StopListening(); }

void TutorHighlightBoosterButton::StopListening() {
    if (Match::BoosterButton* button = button_.Get(); button && clickToken_ != 0) button->Unsubscribe(clickToken_);
    clickToken_ = 0;
}

}  // namespace Velmoran::Game::Tutorial
