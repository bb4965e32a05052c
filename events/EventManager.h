#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "events/Action.h"
#include "events/Handler.h"
#include "events/Subscription.h"
#include "events/Watcher.h"

namespace Quenzal::Events {

// The process-wide event bus: typed publish and subscribe of small value
// records, dispatched synchronously on the calling (main) thread in the order
// of subscription.
//
//   windowHide_ = EventManager::Subscribe<Window_Hide>(this, &StartLevelWindow::OnWindowHide);
//   EventManager::Fire(Window_Hide{window});
//   windowHide_.Reset();  // or let the member go with its owner
//
// A subscription is the pair (object, member function); the subscriber is its
// own watcher and owns the returned Subscription, one member per event it
// listens to: the listing ends when that goes. The bus owns no subscriber. A
// scene component that the engine destroyed is no longer called, even while
// something still holds it; the first scene load after its destruction drops
// its listing. Pending removals are swept every `CleanUpInterval` seconds of
// game time (see EventHelper). The bus writes no log lines and catches nothing
// an action throws.
class EventManager {
public:
    using HandlerMap = std::unordered_map<std::type_index, std::shared_ptr<HandlerBase>>;

    // Seconds of scaled game time between sweeps of pending removals.
    static constexpr float CleanUpInterval = 10.0f;

    // The bus, created on first use together with its "[EventHelper]" object
    // (when an engine runtime is running). The bus lives as long as that
    // helper: when the engine ends, the bus is emptied with it.
    static EventManager& Instance();
    // Whether the bus has been created (and not reset since).
    static bool Exists() { return instance_ != nullptr; }

    // A null watcher subscribes nothing (an empty subscription).
    template <class T, class W, class Owner, class Arg>
    static Subscription Subscribe(W* watcher, void (Owner::*method)(Arg)) {
        if (!watcher) return {};
        const std::shared_ptr<HandlerBase>& list = Instance().SlotOf<T>();
        const HandlerBase::EntryId id = list->Subscribe(Watcher::Of(watcher), Action::Bind<T>(watcher, method));
        return Subscription(list, id);
    }
    // Returns after every action the dispatch reaches has run.
    template <class T>
    static void Fire(const T& args) {
        // Held for the whole dispatch, so that even a reset of the bus from
        // inside an action leaves the walked list intact.
        std::shared_ptr<HandlerBase> handler = Instance().SlotOf<T>();
        static_cast<Handler<T>&>(*handler).Fire(args);
    }

    // Drops the bus with every list; the subscriptions still held end with it.
    // Called when its helper object goes away at the end of the engine
    // runtime, so a new runtime starts with an empty bus; tests call it too.
    static void Reset();

    // Drops the subscriptions of destroyed scene components from every list.
    void CheckHandlersOnLoad();
    // Takes every pending removal off every list.
    void CleanUp();
    const HandlerMap& Handlers() const { return handlers_; }
    // Empties the map: every list of every payload type is dropped.
    void ClearHandlers() {
        handlers_.clear();
        generation_ = ++lastGeneration_;
    }

private:
    EventManager();

    // The list of T, created on first use.
    template <class T>
    std::shared_ptr<HandlerBase>& SlotOf();
    void AddHelper();

    inline static std::unique_ptr<EventManager> instance_;
    // Names one bus with one content of its map, never again used by
    // another: a type's slot found under it stays where it is until then.
    inline static std::uint64_t lastGeneration_ = 0;
    HandlerMap handlers_;
    std::uint64_t generation_ = ++lastGeneration_;
    bool hasHelper_ = false;
};

template <class T>
std::shared_ptr<HandlerBase>& EventManager::SlotOf() {
    // A lookup in the map hashes the type's name, and events fire many
    // times a frame: each type keeps its slot for the bus's generation
    // (the map's nodes stay put until it is cleared).
    static std::uint64_t foundIn = 0;
    static std::shared_ptr<HandlerBase>* found = nullptr;
    if (foundIn == generation_) return *found;
    std::shared_ptr<HandlerBase>& slot = handlers_[typeid(T)];
    if (!slot) slot = std::make_shared<Handler<T>>();
    foundIn = generation_;
    found = &slot;
    return slot;
}

}  // namespace Quenzal::Events
