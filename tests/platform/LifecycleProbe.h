#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace LifecycleTesting {

// A shared record of lifecycle steps, "<probe name>.<step>".
using Trace = std::vector<std::string>;

// A component that writes each of its steps into a trace and can run a
// scripted action on any of them. It shares the trace, since the runtime's
// teardown (quit and removal steps) runs after a fixture's own members are gone.
class Probe : public Engine::ClonableComponent<Probe> {
public:
    Probe(std::shared_ptr<Trace> trace, std::string name) : trace_(std::move(trace)), name_(std::move(name)) {}

    const std::string& ProbeName() const { return name_; }
    std::function<void()> onCreate, onActivated, onBegin, onUpdate, onRemoved, onDeactivated;

protected:
    void OnCreate() override { Step("Create", onCreate); }
    void OnActivated() override { Step("Activated", onActivated); }
    void OnBegin() override { Step("Begin", onBegin); }
    void OnUpdate() override { Step("Update", onUpdate); }
    void OnLateUpdate() override { Step("LateUpdate", nullptr); }
    void OnDeactivated() override { Step("Deactivated", onDeactivated); }
    void OnRemoved() override { Step("Removed", onRemoved); }
    void OnApplicationFocus(bool focused) override { Step(focused ? "Focus" : "Unfocus", nullptr); }
    void OnApplicationPause(bool paused) override { Step(paused ? "Pause" : "Resume", nullptr); }
    void OnApplicationQuit() override { Step("Quit", nullptr); }

private:
    void Step(const char* step, const std::function<void()>& action) {
        trace_->push_back(name_ + "." + step);
        if (action) action();
    }

    std::shared_ptr<Trace> trace_;
    std::string name_;
};

// The steps of the trace that end with `step`, in order ("a.Update", "b.Update").
inline Trace Only(const Trace& trace, const std::string& step) {
    Trace out;
    for (auto& line : trace)
        if (line.ends_with("." + step)) out.push_back(line);
    return out;
}

// A fresh engine and a trace for probes.
class ProbeTest : public Testing::EngineTest {
protected:
    Probe& AddProbe(Engine::GameObject& object, const std::string& name) {
        return object.AddComponent<Probe>(shared, name);
    }

    std::shared_ptr<Trace> shared = std::make_shared<Trace>();
    Trace& trace = *shared;
};

}  // namespace LifecycleTesting
