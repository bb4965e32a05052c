#include "windows/MissDailyTaskPanel.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "core/utils/EnumHelpers.h"
#include "state/dailytasks/DailyTasksController.h"
#include "windows/CloneRefs.h"
#include "windows/RewardCountText.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::DailyTasksController;

void MissDailyTaskPanel::RemapAfterClone(const Engine::CloneMap& map) {
    RemapRefs(map, dailyItemImage, rewardImage, progress, count);
}

bool MissDailyTaskPanel::TryShow(const std::map<std::string, int>& missItems) {
    auto* daily = DailyTasksController::Instance();
    const State::DailyTaskInfo* task = nullptr;
    bool shown = false;
    if (daily && daily->TryGetCurTaskInfo(task) && task) {
        for (const State::TaskGoal& goal : task->Goals) {
            const auto missed = missItems.find(goal.Name);
            int saved = 0;
            if (missed == missItems.end() || !daily->TryGetItemCount(goal.Name, saved)) continue;
            const int needed = DailyTasksController::GetGoalCount(goal);
            if (missed->second + saved < needed) continue;
            if (auto* image = dailyItemImage.Get()) image->SetSprite("items/" + LowerCase(goal.Name));
            if (auto* text = progress.Get()) text->SetText(std::to_string(needed) + "/" + std::to_string(needed));
            ShowReward(task->RewardPack);
            shown = true;
            break;
        }
    }
    Object().SetActive(shown);
    return shown;
}

void MissDailyTaskPanel::ShowReward(const State::RewardPackItemInfo& pack) {
    if (pack.Rewards.size() != 1) {
        Log::TraceError(LogTag::UI, "MissDailyTaskPanel invalid reward");
        return;
    }
    const auto& reward = pack.Rewards.front();
    if (auto* image = rewardImage.Get())
        image->SetSprite("rewards/" + Tovask::Helpers::EnumHelpers::ToLower(reward.RewardType));
    if (auto* text = count.Get()) text->SetText(RewardCountText(reward.RewardType, reward.Count));
}

}  // namespace Velmoran::Game::UI
