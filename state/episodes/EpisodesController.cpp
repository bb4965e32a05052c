/*
 * Splits one running total of stars over the episodes in definitions order. Only the completed
 * flags are saved; the current episode and its share are worked out afresh from those flags, the
 * definitions and the task controller's star count. Completing an episode sets its flag, which
 * also raises the sum taken off for the next one.
 */
#include "state/episodes/EpisodesController.h"

#include <algorithm>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/tasks/TaskController.h"

namespace Velmoran::State {

namespace {
const DefsDict<EpisodesDefs>& EpisodeDefs() { return DefsController::Instance()->Defs().EpisodesDefs; }
}  // namespace

// Loading fills a new record, so no flag from before the load survives.
void EpisodesController::Load(pugi::xml_node node) { state_ = Episodes::EpisodesStates{}.Load(node, EpisodeDefs()); }

void EpisodesController::Save(pugi::xml_node elem) { state_.Save(elem); }

bool EpisodesController::IsCompleted(const std::string& episodeId) const {
    const bool* completed = state_.CompletedEpisodes.Find(episodeId);
    return completed && *completed;
}

int EpisodesController::GetRequiredStarsQuantityAndLastEpisodeInfo(const EpisodesDefs*& episode) const {
    episode = nullptr;
    int sum = 0;
    for (const auto& [id, defs] : EpisodeDefs()) {
        // Set before the test, so that after the loop it points at the first episode not
        // completed, or at the last one when the loop runs through.
        episode = &defs;
        if (!IsCompleted(id)) break;
        sum += defs.ReqStars;
    }
    return sum;
}

float EpisodesController::GetPercentProgress() const {
    const EpisodesDefs* episode = nullptr;
    const int sum = GetRequiredStarsQuantityAndLastEpisodeInfo(episode);
    if (!episode) return 0;
    // Must come before the division below, which needs ReqStars above zero.
    if (IsCompleted(episode->ID) || episode->ReqStars <= 0) return 1;
    // With episodes of 5 and 8 stars, the first completed and 9 stars in all, 9 - 5 leaves 4, and
    // 4 / 8 gives 0.5.
    const int stars = TaskController::Instance()->GetCompletedStarsCount() - sum;
    return std::clamp(static_cast<float>(stars) / static_cast<float>(episode->ReqStars), 0.0f, 1.0f);
}

const EpisodesDefs* EpisodesController::CurrentEpisode() const {
    for (const auto& [id, defs] : EpisodeDefs())
        if (!IsCompleted(id)) return &defs;
    return nullptr;
}

std::optional<std::string> EpisodesController::GetCurEpisodeId() const {
    const EpisodesDefs* episode = CurrentEpisode();
    if (!episode) return std::nullopt;
    return episode->ID;
}

bool EpisodesController::CurrentEpisodeIsFull() const { return CurrentEpisode() && GetPercentProgress() >= 1; }

bool EpisodesController::TryCompleteEpisode(const RewardPackItemInfo*& pack) {
    pack = nullptr;
    const EpisodesDefs* episode = CurrentEpisode();
    if (!episode || GetPercentProgress() < 1) return false;
    // Points into the definitions, so the caller does not own the pack.
    pack = &episode->RewardPack;
    state_.CompletedEpisodes.Set(episode->ID, true);
    Owner().Save();
    if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->MetagameStageEnded(episode->ID);
    return true;
}

}  // namespace Velmoran::State
