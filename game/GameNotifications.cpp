/*
 * Creates the notification manager on its own game object and binds it for its lifetime, leaving
 * the caller nothing to release.
 */
#include "game/GameNotifications.h"

#include "app/NotificationManager.h"
#include "platform/GameObject.h"
#include "state/links/SceneOutlet.h"

namespace Velmoran {

void AddBoundNotificationManager() {
    auto& manager = Engine::GameObject::Create("[NotificationManager]")->AddComponent<Tovask::Tools::NotificationManager>();
    State::BindWhileAlive<State::INotifications>(manager);
}

}  // namespace Velmoran
