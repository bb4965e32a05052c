#include "events/EventManager.h"

#include "events/EventHelper.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Quenzal::Events {

EventManager::EventManager() {
    handlers_.reserve(HandlerBase::InitialCapacity);
}

EventManager& EventManager::Instance() {
    if (!instance_) {
        instance_.reset(new EventManager());
        instance_->AddHelper();
    }
    return *instance_;
}

void EventManager::Reset() {
    // Moved out first: releasing the lists may run destructors that call back
    // into the bus, which must then find it gone.
    std::unique_ptr<EventManager> dropped = std::move(instance_);
}

void EventManager::CheckHandlersOnLoad() {
    for (auto& [type, handler] : handlers_) handler->FixWatchers();
}

void EventManager::CleanUp() {
    for (auto& [type, handler] : handlers_) handler->CleanUp();
}

void EventManager::AddHelper() {
    // Without an engine (plain unit tests) the bus simply does no housekeeping.
    if (!Engine::Runtime::Exists()) return;
    Engine::GameObject::Create(EventHelper::ObjectName)->AddComponent<EventHelper>();
}

}  // namespace Quenzal::Events
