/*
 * Picks the praise tier for a match count and remembers it until the move completes.
 */
#include "match/flow/signals/Exclamations.h"

#include <string>

#include "core/logging/Log.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void Exclamations::CheckCurrentExclamation(int matchedCount) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(tiers_.size()); ++i) {
        const int threshold = tiers_[static_cast<std::size_t>(i)].MatchedItemsCount;
        if (matchedCount < threshold) continue;
        // current_ advances during the scan, so tiers need no sorting: thresholds 5, 10, 7 with a
        // count of 12 take tier 0, then 1, skip 2, and show only tier 1.
        if (current_ && tiers_[static_cast<std::size_t>(*current_)].MatchedItemsCount >= threshold) continue;
        current_ = i;
        index = i;
    }
    if (index >= 0) ShowExclamation(index);
}

void Exclamations::ShowExclamation(int index) {
    if (index < view_->PopupCount()) {
        view_->ShowPopup(index);
    } else {
        Log::TraceError(LogTag::Match, "Can't found ExclamationPopup index: " + std::to_string(index));
    }
}

}  // namespace Velmoran::Game::Match
