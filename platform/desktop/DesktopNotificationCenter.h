#pragma once
#include <map>

#include "platform/INotificationCenter.h"
#include "platform/desktop/SpawnedPrograms.h"

namespace Engine::Desktop {

// Local notifications while the game runs: each is logged when scheduled
// and when due, and then shown through notify-send where it is installed.
class DesktopNotificationCenter : public INotificationCenter {
public:
    void Add(const LocalNotification& notification) override;
    void Remove(int id) override;
    void Pump() override;

private:
    struct Pending {
        double dueUtcSeconds = 0;
        LocalNotification notification;
    };

    std::map<int, Pending> pending_;
    SpawnedPrograms programs_;
};

}  // namespace Engine::Desktop
