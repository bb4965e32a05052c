/*
 * Drives the upkeep of the event bus from engine callbacks and lists its contents for debugging. A
 * scene load checks the watchers, frame updates count towards the next sweep, and removal resets
 * the bus. The two listing methods walk the same handler map and share a name cache, so a type's
 * name is demangled once per helper.
 */
#include "events/EventHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "events/EventManager.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace Quenzal::Events {

namespace {

// The type's name with its namespaces, e.g. "Quenzal::Events::Window_Hide".
std::string FullTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter. On failure the raw
    // type name is used instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

void EventHelper::OnCreate() {
    Component::OnCreate();
    events_.reserve(100);
    Object().DontDestroyOnLoad();
}

void EventHelper::OnActivated() {
    Component::OnActivated();
    sceneLoaded_ = Engine::SceneManager::AddSceneLoadedListener(
        [](Engine::Scene&, Engine::LoadSceneMode) { EventManager::Instance().CheckHandlersOnLoad(); });
}

void EventHelper::OnDeactivated() {
    sceneLoaded_.Reset();
    Component::OnDeactivated();
}

void EventHelper::OnRemoved() {
    EventManager::Reset();
    Component::OnRemoved();
}

void EventHelper::OnUpdate() {
    Component::OnUpdate();
    TryCleanUp();
}

// The test comes before the addition, so a sweep runs one frame after the limit is passed: with an
// interval of 10, a timer at 9.99 plus 0.02 becomes 10.01, and the next update sweeps and sets it
// to 0.
void EventHelper::TryCleanUp() {
    // The frame that sweeps adds no time of its own.
    if (cleanupTimer_ > EventManager::CleanUpInterval) {
        EventManager::Instance().CleanUp();
        cleanupTimer_ = 0;
    } else {
        cleanupTimer_ += Engine::Time::DeltaTime();
    }
}

void EventHelper::Fill() {
    for (const auto& [type, handler] : EventManager::Instance().Handlers()) {
        EventData* data = GetEventData(type);
        if (!data) {
            // This pointer holds only until events_ grows again, so it is used within this pass of
            // the loop.
            data = &events_.emplace_back(type);
            data->Name = GetTypeNameFromCache(type);
        }
        FillEvent(*handler, *data);
    }
}

void EventHelper::FillEvent(const HandlerBase& handler, EventData& data) {
    // Emptied first, so calling Fill again replaces the watchers instead of doubling them.
    data.ComponentWatchers.clear();
    data.OtherWatchers.clear();
    for (const Watcher& watcher : handler.Watchers()) {
        if (watcher.IsComponent())
            data.ComponentWatchers.push_back(watcher.Component());
        else
            data.OtherWatchers.push_back(GetTypeNameFromCache(watcher.Type()));
    }
}

EventData* EventHelper::GetEventData(std::type_index type) {
    for (EventData& data : events_)
        if (data.Type == type) return &data;
    return nullptr;
}

const std::string& EventHelper::GetTypeNameFromCache(std::type_index type) {
    auto it = typeCache_.find(type);
    if (it == typeCache_.end()) it = typeCache_.emplace(type, FullTypeName(type)).first;
    return it->second;
}

void EventHelper::CheckEventHandlers() {
    for (const auto& [type, handler] : EventManager::Instance().Handlers()) {
        if (handler->Watchers().empty()) continue;
        // The inner loop may add names to the cache while this reference is held; unordered_map
        // keeps references to its elements valid when it rehashes.
        const std::string& name = GetTypeNameFromCache(type);
        Engine::Debug::Log(name);
        for (const Watcher& watcher : handler->Watchers())
            Engine::Debug::Log(name + " => " + GetTypeNameFromCache(watcher.Type()));
    }
}

void EventHelper::ClearEventHandlers() {
    EventManager::Instance().ClearHandlers();
}

}  // namespace Quenzal::Events
