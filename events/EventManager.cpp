#include "events/EventManager.h"

#include "events/EventHelper.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Quenzal::Events {

EventManager::EventManager() {
    handlers_.reserve(HandlerBase::InitialCapacity);
}

namespace {

// The helper is a scene object: it needs a running engine that is not shutting down.
bool HelperCanLive() {
    return Engine::Runtime::Exists() && !Engine::Application::IsQuitting();
}

}  // namespace

EventManager& EventManager::Instance() {
    // A bus made without an engine, or while one was shutting down, belongs to
    // no running engine: the first use under a running one starts afresh, so
    // nothing of an ended engine is left behind.
    if (instance_ && !instance_->hasHelper_ && HelperCanLive()) Reset();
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
    // Without an engine (benchmarks, plain unit tests) the bus does no housekeeping.
    if (!HelperCanLive()) return;
    Engine::GameObject::Create(EventHelper::ObjectName)->AddComponent<EventHelper>();
    hasHelper_ = true;
}

}  // namespace Quenzal::Events
