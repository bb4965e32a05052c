/*
 * Cycles a speech bubble through translated phrases in list order, driving it with animator
 * triggers and one routine that InitAndShow starts.
 */
#include "map/MapCharacterRandomDialogue.h"

#include "state/locale/LocaleController.h"

namespace Velmoran::Game::Map {

void MapCharacterRandomDialogue::InitAndShow(std::vector<std::string> phrases) {
    // The flag is not cleared by stopping, so later calls neither replace the phrases nor restart
    // the cycle.
    if (inited_) return;
    phrases_ = std::move(phrases);
    cycle_ = StartRoutine(Cycle());
    inited_ = true;
}

void MapCharacterRandomDialogue::StopPhrases() {
    cycle_.Stop();
    Trigger(HIDE_KEY);
}

// Hides only the current bubble; the cycle runs on and shows the next phrase in its turn.
void MapCharacterRandomDialogue::DisablePhrase() { Trigger(HIDE_KEY); }

void MapCharacterRandomDialogue::OnDeactivated() { cycle_.Stop(); }

void MapCharacterRandomDialogue::Trigger(const char* name) {
    if (auto* animator = phrasesBubleAnimator.Get()) animator->SetTrigger(name);
}

Engine::Routine MapCharacterRandomDialogue::Cycle() {
    while (!phrases_.empty()) {
        // This wait is part of every round: with the default times a phrase shows at 1 second,
        // hides at 4.5, and the next one shows at 10.5.
        co_await Engine::WaitForSeconds{startDelay};
        Trigger(SHOW_KEY);
        if (auto* label = bubleText.Get())
            label->SetText(Quenzal::State::LocaleController::Instance()->Trans(phrases_[curPhraseIndex_]));
        curPhraseIndex_ = (curPhraseIndex_ + 1) % static_cast<int>(phrases_.size());
        co_await Engine::WaitForSeconds{disableTimeInterval};
        Trigger(HIDE_KEY);
        co_await Engine::WaitForSeconds{nextPhraseTimer};
    }
}

}  // namespace Velmoran::Game::Map
