#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "events/EventData.h"
#include "events/HandlerBase.h"
#include "platform/Component.h"
#include "platform/Connection.h"

namespace Quenzal::Events {

// The bus's housekeeper, on its own object "[EventHelper]" that survives every
// scene load. After each scene load it drops the subscriptions of destroyed
// scene components; every `EventManager::CleanUpInterval` seconds of scaled
// game time it sweeps all pending removals. While disabled it does neither.
// When it is destroyed (the engine runtime ends) the bus goes with it.
class EventHelper : public Engine::Component {
public:
    static constexpr const char* ObjectName = "[EventHelper]";

    // Seconds of game time since the last sweep.
    float CleanupTimer() const { return cleanupTimer_; }

    // Maintenance, for debugging: lists every payload type with its watchers.
    void Fill();
    const std::vector<EventData>& Events() const { return events_; }
    EventData* GetEventData(std::type_index type);
    // Writes every payload type that has watchers, and the watchers, to the engine log.
    void CheckEventHandlers();
    // Empties the bus: every list of every payload type is dropped.
    void ClearEventHandlers();

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnUpdate() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    void TryCleanUp();
    void FillEvent(const HandlerBase& handler, EventData& data);
    const std::string& GetTypeNameFromCache(std::type_index type);

    float cleanupTimer_ = 0;
    Engine::Connection sceneLoaded_;
    std::vector<EventData> events_;
    std::unordered_map<std::type_index, std::string> typeCache_;
};

}  // namespace Quenzal::Events
