/*
 * Turns a delay into a pending local notification or withdraws it, and pumps the platform's
 * center. Both kinds go through ScheduleNotification with a fixed id of their own, and that id is
 * what a withdrawal names.
 */
#include "app/NotificationManager.h"

#include <cstdint>
#include <string>

#include "platform/INotificationCenter.h"
#include "state/links/Outlet.h"
#include "state/locale/LocaleController.h"

namespace Tovask::Tools {

namespace {

using Velmoran::State::Outlet;

// Texts are translated at scheduling time, so the center receives finished strings and not keys.
// Without a locale controller the key itself becomes the text.
std::string Trans(const std::string& key) {
    const auto* locale = Quenzal::State::LocaleController::Instance();
    return locale ? locale->Trans(key) : key;
}

}  // namespace

void NotificationManager::OnUpdate() {
    if (auto* center = Outlet<Engine::INotificationCenter>::Get()) center->Pump();
}

void NotificationManager::ScheduleLivesNotification(Quenzal::State::Common::TimeDelta delay) {
    ScheduleNotification("notifications/live_title", "notifications/live_description", LIVES_NOTIFY_ID, delay);
}

// The daily reward shares the lives' body text.
void NotificationManager::ScheduleDailyNotification(Quenzal::State::Common::TimeDelta delay) {
    ScheduleNotification("notifications/daily_title", "notifications/live_description", DAILY_NOTIFY_ID, delay);
}

void NotificationManager::ScheduleNotification(const char* titleKey, const char* bodyKey, int id,
                                               Quenzal::State::Common::TimeDelta delay) {
    auto* center = Outlet<Engine::INotificationCenter>::Get();
    if (!center) return;
    // Whole seconds, truncated toward zero.
    const std::int64_t seconds = delay.MsLong() / 1000;
    // A delay of 1500 ms gives 1 second and is scheduled; 999 ms gives 0, and that or a negative
    // delay withdraws the notification instead.
    if (seconds <= 0) return center->Remove(id);
    center->Add({id, Trans(titleKey), Trans(bodyKey), seconds, SMALL_ICON, BIG_ICON});
}

}  // namespace Tovask::Tools
