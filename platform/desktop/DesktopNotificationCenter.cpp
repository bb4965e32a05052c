/*
 * Holds scheduled notifications by id until a call to Pump finds them due; nothing is shown
 * between calls.
 */
#include "platform/desktop/DesktopNotificationCenter.h"

#include <string>

#include "platform/Debug.h"
#include "platform/Time.h"

namespace Engine::Desktop {

void DesktopNotificationCenter::Add(const LocalNotification& notification) {
    // Adding an id that is still pending replaces its text and starts its delay again.
    pending_[notification.id] = {Time::UtcNowSeconds() + static_cast<double>(notification.delaySeconds), notification};
    Debug::Log("Notification " + std::to_string(notification.id) + " in " + std::to_string(notification.delaySeconds) +
               " s: " + notification.title);
}

void DesktopNotificationCenter::Remove(int id) {
    if (pending_.erase(id)) Debug::Log("Notification " + std::to_string(id) + " taken back");
}

void DesktopNotificationCenter::Pump() {
    const double now = Time::UtcNowSeconds();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.dueUtcSeconds > now) {
            ++it;
            continue;
        }
        // A reference into the map entry, so the erase has to come last.
        const LocalNotification& shown = it->second.notification;
        Debug::Log("Notification " + std::to_string(shown.id) + ": " + shown.title);
        // The "--" ends the options, so a title starting with a dash is still taken as text.
        if (SpawnedPrograms::IsOnPath("notify-send")) programs_.Start({"notify-send", "--", shown.title, shown.body});
        it = pending_.erase(it);
    }
}

}  // namespace Engine::Desktop
