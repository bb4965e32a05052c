/*
 * Decides whether a give-up notice has anything to tell, and fills it. TryShow gathers the
 * attempt's daily task items and offers them to almostCompletedTask first; only when that shows
 * nothing does it fall back to the icons for the streak tier and the items. Once something was
 * shown, _alreadyShown makes later calls return at once.
 */
#include "windows/MissBonusesPanel.h"

#include "core/logging/Log.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/links/Outlet.h"
#include "windows/RewardCountText.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void MissBonusesPanel::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(almostCompletedTask, iconsParent, streakIcon);
    for (auto& daily : dailyIcons) map.Remap(daily.icon, daily.counter);
}

void MissBonusesPanel::Hide() { Object().SetActive(false); }

bool MissBonusesPanel::TryShow(const State::LevelAttemptStats* stats) {
    // Returns before anything is touched, so a notice still on screen stays there although the
    // result is false.
    if (_alreadyShown) return false;
    HideIcons();
    std::map<std::string, int> missItems;
    // Without stats or a controller the items stay empty, and only the streak tier can bring up
    // the notice.
    if (auto* daily = State::DailyTasksController::Instance(); daily && stats)
        missItems = daily->GetResultForCurTask(*stats);
    auto* task = almostCompletedTask.Get();
    bool shown = task && task->TryShow(missItems);
    if (!shown) {
        const IWinStreakTier* streak = State::Outlet<IWinStreakTier>::Get();
        const int tier = streak ? streak->CurrentTier() : 0;
        shown = !missItems.empty() || tier >= 1;
        if (shown) {
            ShowStreak(tier);
            ShowDailyItems(missItems);
        }
        if (auto* parent = iconsParent.Get()) parent->SetActive(shown);
    }
    if (shown) _alreadyShown = true;
    Object().SetActive(shown);
    return shown;
}

void MissBonusesPanel::HideIcons() {
    if (auto* parent = iconsParent.Get()) parent->SetActive(false);
    if (auto* icon = streakIcon.Get()) icon->Object().SetActive(false);
    for (auto& daily : dailyIcons)
        if (auto* icon = daily.icon.Get()) icon->Object().SetActive(false);
}

void MissBonusesPanel::ShowStreak(int tier) {
    auto* icon = streakIcon.Get();
    if (!icon || tier < 1) return;
    icon->Object().SetActive(true);
    // The tier itself is the index: with four sprites, tiers 1 to 3 have a picture, while tier 4
    // is logged and the icon stays on with the sprite it had.
    if (static_cast<size_t>(tier) < streakSprites.size()) {
        icon->SetSprite(streakSprites[static_cast<size_t>(tier)]);
    } else {
        Log::TraceErrorFormat(LogTag::UI, "{0} can't find icon for tier {1}", "MissWinStreakIcon", tier);
    }
}

void MissBonusesPanel::ShowDailyItems(const std::map<std::string, int>& missItems) {
    size_t next = 0;
    for (const auto& [id, count] : missItems) {
        // Slots fill in the map's id order; with three slots and five items, the last two are each
        // logged and left out.
        if (next >= dailyIcons.size()) {
            Log::TraceError(LogTag::UI, "MissBonusesPanel not enough MissDialyItemIcon-s");
            continue;
        }
        const DailyIcon& daily = dailyIcons[next++];
        std::string sprite;
        // An item without a picture still takes its slot and shows its count.
        if (!daily.sprites || !daily.sprites->TryGetValue(LowerCase(id), sprite))
            Log::TraceError(LogTag::UI, "MissDialyItemIcon can't find icon with id " + id);
        if (auto* icon = daily.icon.Get()) {
            if (!sprite.empty()) icon->SetSprite(sprite);
            icon->Object().SetActive(true);
        }
        if (auto* counter = daily.counter.Get()) counter->SetText("x" + std::to_string(count));
    }
}

}  // namespace Velmoran::Game::UI
