/*
 * Looks for a goal of today's daily task that the attempt's items would have completed and
 * presents it as done, together with the task's reward. TryShow stops at the first such goal and
 * switches its own object on or off by the result, which MissBonusesPanel uses to choose between
 * this panel and its icons.
 */
#include "windows/MissDailyTaskPanel.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "state/dailytasks/DailyTasksController.h"
#include "windows/RewardCountText.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::DailyTasksController;

void MissDailyTaskPanel::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(dailyItemImage, rewardImage, progress, count);
}

bool MissDailyTaskPanel::TryShow(const std::map<std::string, int>& missItems) {
    auto* daily = DailyTasksController::Instance();
    const State::DailyTaskInfo* task = nullptr;
    bool shown = false;
    if (daily && daily->TryGetCurTaskInfo(task) && task) {
        for (const State::TaskGoal& goal : task->Goals) {
            const auto missed = missItems.find(goal.Name);
            int saved = 0;
            // A goal missing from the attempt's items, or without a readable saved count, is
            // passed over.
            if (missed == missItems.end() || !daily->TryGetItemCount(goal.Name, saved)) continue;
            const int needed = DailyTasksController::GetGoalCount(goal);
            // For a goal of 10 with 7 saved, 3 from the attempt are enough and the text reads
            // 10/10; with 2 the sum is 9 and the next goal is tried.
            if (missed->second + saved < needed) continue;
            ShowItem(goal.Name);
            if (auto* text = progress.Get()) text->SetText(std::to_string(needed) + "/" + std::to_string(needed));
            ShowReward(task->RewardPack);
            shown = true;
            break;
        }
    }
    Object().SetActive(shown);
    return shown;
}

void MissDailyTaskPanel::ShowItem(const std::string& goalId) {
    const std::string id = LowerCase(goalId);
    std::string sprite;
    if (!dailyItemIcons || !dailyItemIcons->TryGetValue(id, sprite)) {
        Log::TraceError(LogTag::UI, "MissDailyTaskPanel can't find dialy item icon with id " + id);
        return;
    }
    if (auto* image = dailyItemImage.Get()) image->SetSprite(sprite);
}

void MissDailyTaskPanel::ShowReward(const State::RewardPackItemInfo& pack) {
    // The panel has one picture and one count, so a pack with no reward or several is logged and
    // both keep their former content, while the panel still shows.
    if (pack.Rewards.size() != 1) {
        Log::TraceError(LogTag::UI, "MissDailyTaskPanel invalid reward");
        return;
    }
    const auto& reward = pack.Rewards.front();
    std::string sprite;
    if (!rewardIcons || !rewardIcons->TryGetValue(reward.RewardType, sprite))
        Log::TraceErrorFormat(LogTag::UI, "{0} can't find reward icon with id {1}", "MissDailyTaskPanel",
                              reward.RewardType);
    else if (auto* image = rewardImage.Get())
        image->SetSprite(sprite);
    // Set even when the reward's picture was not found.
    if (auto* text = count.Get()) text->SetText(RewardCountText(reward.RewardType, reward.Count));
}

}  // namespace Velmoran::Game::UI
