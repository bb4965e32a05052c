/*
 * Passes cleared items on to the goals and plays the sounds of a match. Handle is a plain function
 * that returns the wait as a routine, so the items are credited before the caller awaits anything.
 * The voice runs as a routine of its own and does not lengthen the cascade.
 */
#include "match/flow/ClearedItems.h"

#include <algorithm>

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

namespace {
constexpr LevelSound AllVoices[] = {LevelSound::OpenEyes_1, LevelSound::OpenEyes_2, LevelSound::OpenEyes_3,
                                    LevelSound::OpenEyes_4, LevelSound::OpenEyes_5, LevelSound::OpenEyes_6,
                                    LevelSound::OpenEyes_7, LevelSound::OpenEyes_8, LevelSound::OpenEyes_9};
}  // namespace

Engine::Routine ClearedItems::Handle(std::span<const MatchedCell> items) {
    if (!items.empty()) {
        level_->view.PlaySound(LevelSound::Merge);
        level_->Start(PlayVoice());
    }
    ClearedItemStagger stagger;
    for (const MatchedCell& cleared : items) {
        const FieldItem* item = level_->board.Item(cleared.Item);
        // Skipped before the stagger advances, so an item that cannot match leaves no gap in the
        // delays.
        if (item == nullptr || !item->CanMatch()) continue;
        const float delay = stagger.Next();
        Quenzal::Events::EventManager::Fire(
            Tovask::Events::Level_ItemMatched{level_->board.Kinds().Name(item->Id), cleared.Pos, delay});
        credits_->PlaceItem(cleared.Item, cleared.Pos, delay);
    }
    return WaitSeconds(level_->timings().CascadeWaitAfterCredits);
}

void ClearedItems::PreloadSounds() {
    for (LevelSound voice : AllVoices) level_->view.PreloadSound(voice);
    level_->view.PreloadSound(LevelSound::Merge);
}

Engine::Routine ClearedItems::PlayVoice() {
    // The list is touched only after this wait and without another one, so voices pending together
    // still draw from it in turn.
    co_await WaitSeconds(level_->timings().MatchVoiceDelay);
    if (voicesLeft_.empty()) {
        voicesLeft_.assign(std::begin(AllVoices), std::end(AllVoices));
        // The first pass has all nine voices, as lastVoice_ is still Unknown; later passes have
        // eight. If OpenEyes_4 ended a pass, the next one goes without it.
        std::erase(voicesLeft_, lastVoice_);
    }
    const auto index = static_cast<std::size_t>(level_->cosmeticRandom.Range(0, static_cast<int>(voicesLeft_.size())));
    lastVoice_ = voicesLeft_[index];
    voicesLeft_.erase(voicesLeft_.begin() + static_cast<std::ptrdiff_t>(index));
    level_->view.PlaySound(lastVoice_);
}

}  // namespace Velmoran::Game::Match
