#pragma once
#include "core/instances/ImmortalSingleton.h"
#include "state/links/INotifications.h"

namespace Tovask::Tools {

// The cross-scene keeper of the game's two local notifications, full lives
// (id 1) and the daily reward (id 2), the game state's notifications outlet
// once the game binds it. It schedules through the platform's notification
// center (Outlet<Engine::INotificationCenter>, nothing without one) with the
// texts of the current language, and pumps that center every frame. A delay
// under a second takes the pending notification of its id back.
class NotificationManager : public Quenzal::Common::ImmortalSingleton<NotificationManager>,
                            public Velmoran::State::INotifications {
public:
    static constexpr int LIVES_NOTIFY_ID = 1;
    static constexpr int DAILY_NOTIFY_ID = 2;
    static constexpr const char* SMALL_ICON = "notify_icon_small";
    static constexpr const char* BIG_ICON = "notify_icon_big";

    void ScheduleLivesNotification(Quenzal::State::Common::TimeDelta delay) override;
    void ScheduleDailyNotification(Quenzal::State::Common::TimeDelta delay) override;

protected:
    void CheckDescription() override {}
    void AfterLevelStarted() override {}
    void OnUpdate() override;

private:
    static void ScheduleNotification(const char* titleKey, const char* bodyKey, int id,
                                     Quenzal::State::Common::TimeDelta delay);
};

}  // namespace Tovask::Tools
