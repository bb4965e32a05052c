#pragma once
#include <optional>
#include <string>

#include "state/StateController.h"
#include "state/defs/story/EpisodesDefs.h"
#include "state/episodes/State.h"

namespace Velmoran::State {

// The story's episodes (save key "episodes"): every star put into the story
// tasks fills the current episode, the first one in definitions order that
// is not completed, and a full episode completes and pays its pack. Each
// episode counts only the stars beyond the episodes completed before it.
class EpisodesController : public Quenzal::State::StateController<EpisodesController> {
public:
    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    // The stars of the completed episodes before the current one; `episode`
    // is the current one, or the last one once all are completed (null
    // without any episode).
    int GetRequiredStarsQuantityAndLastEpisodeInfo(const EpisodesDefs*& episode) const;
    // The current episode's share of its own stars in [0, 1]: 1 for an
    // episode that needs no stars and once every episode is completed.
    float GetPercentProgress() const;
    // None once every episode is completed.
    std::optional<std::string> GetCurEpisodeId() const;
    // There is a current episode and its share is whole.
    bool CurrentEpisodeIsFull() const;
    // Completes the current episode when it is full: marks it, saves and
    // reports it, and hands out its pack for the caller to grant.
    bool TryCompleteEpisode(const RewardPackItemInfo*& pack);
    bool IsCompleted(const std::string& episodeId) const;

    // What the episode bar showed last (not saved): the next showing fills
    // from there.
    float ShownProgress() const { return shownProgress_; }
    void SetShownProgress(float progress) { shownProgress_ = progress; }

private:
    const EpisodesDefs* CurrentEpisode() const;

    Episodes::EpisodesStates state_;
    float shownProgress_ = 0;
};

}  // namespace Velmoran::State
