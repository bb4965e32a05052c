#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "platform/Component.h"
#include "tests/support/EngineTest.h"

namespace Testing {

struct Ping {
    int value = 0;
};
struct Pong {};

// Every listener appends its name to one shared log when called.
using CallLog = std::vector<std::string>;

// A plain subscriber (no engine object), like a state controller.
struct Listener {
    Listener(std::string name, CallLog& log) : name(std::move(name)), log(&log) {}

    void OnPing(Ping) {
        log->push_back(name);
        if (during) during();
    }
    void OnPingByRef(const Ping&) { log->push_back(name + "&"); }
    void OnPong(Pong) { log->push_back(name + ":pong"); }

    void Subscribe() { ping = Quenzal::Events::EventManager::Subscribe<Ping>(this, &Listener::OnPing); }
    void Unsubscribe() { ping.Reset(); }

    std::string name;
    CallLog* log;
    // Runs inside the call, after the log entry.
    std::function<void()> during;
    Quenzal::Events::Subscription ping;
};

// A scene component subscriber.
class ListenerComponent : public Engine::Component {
public:
    void Init(std::string name, CallLog& log) {
        name_ = std::move(name);
        log_ = &log;
        ping_ = Quenzal::Events::EventManager::Subscribe<Ping>(this, &ListenerComponent::OnPing);
    }
    void OnPing(Ping) { log_->push_back(name_); }

private:
    std::string name_;
    CallLog* log_ = nullptr;
    Quenzal::Events::Subscription ping_;
};

// Each case starts with an empty bus on a fresh engine.
class EventBusTest : public EngineTest {
protected:
    EventBusTest() { Quenzal::Events::EventManager::Reset(); }

    // Listed actions of Ping, pending ones included; 0 when it has no list.
    static std::size_t PingCount() {
        if (!Quenzal::Events::EventManager::Exists()) return 0;
        const auto& handlers = Quenzal::Events::EventManager::Instance().Handlers();
        auto it = handlers.find(typeid(Ping));
        return it == handlers.end() ? 0 : it->second->Count();
    }
    static void FirePing() { Quenzal::Events::EventManager::Fire(Ping{}); }

    Listener& Make(const std::string& name) { return *listeners_.emplace_back(std::make_unique<Listener>(name, log)); }
    // Made and subscribed to Ping.
    Listener& Listed(const std::string& name) {
        Listener& listener = Make(name);
        listener.Subscribe();
        return listener;
    }

    CallLog log;

private:
    std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace Testing
