#pragma once
#include <functional>

#include "map/MapHolder.h"
#include "platform/GameObject.h"
#include "presentation/windows/WindowManager.h"
#include "state/daily/DailyRewardsController.h"
#include "state/dailytasks/DailyTasksController.h"
#include "tests/map/LoadedMap.h"
#include "windows/DailyBonusWindow.h"

#include <pugixml.hpp>

namespace Testing {

// Goes through the daily windows the map's start-up opened, as a player
// would: closes the daily task window, takes the due day of the daily bonus
// and closes it. Ends once the map is ready with no window left, or after
// `maxFrames`.
inline void CloseTheDailyWindows(const std::function<void(int)>& frames, int maxFrames = 600) {
    using Quenzal::Common::UI::WindowManager;
    using Quenzal::Common::UI::WindowType;
    const auto done = [] {
        auto* map = Testing::LoadedMap();
        return map && map->IsReady() && !WindowManager::Instance().HasWindows();
    };
    for (int i = 0; i < maxFrames && !done(); ++i) {
        auto* window = WindowManager::Instance().CurrentWindow();
        if (window && window->IsVisible() && window->Type == WindowType::DailyTaskWindow) window->HideButton->Click();
        if (window && window->IsVisible() && window->Type == WindowType::DailyBonusWindow) {
            auto* bonus = window->Object().GetComponent<Velmoran::Game::UI::DailyBonusWindow>();
            if (bonus->closeButton->Object().ActiveSelf()) bonus->closeButton->Click();
            for (auto& cell : bonus->dailyRewardsView->dailyBonus)
                if (cell->DayRewardIsReady()) cell->TryGetReward();
        }
        frames(1);
    }
}

// Today's daily windows saved as seen (the bonus taken, the tasks' window
// shown), so that the map's chain passes them in tests about something else.
inline void SeeTodaysDailyWindows() {
    Quenzal::State::DailyRewardsController::Instance()->SaveTimeAfterRewarded();
    auto* tasks = Velmoran::State::DailyTasksController::Instance();
    pugi::xml_document saved;
    pugi::xml_node element = saved.append_child("daily_tasks");
    tasks->Save(element);
    if (!element.attribute("is_shown")) element.append_attribute("is_shown");
    element.attribute("is_shown").set_value("True");
    tasks->Load(element);
}

}  // namespace Testing
