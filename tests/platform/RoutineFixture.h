#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "tests/support/EngineTest.h"

namespace RoutineTesting {

// A host whose per-frame and late steps can be scripted by a test.
class Stepper : public Engine::Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void OnUpdate() override {
        Component::OnUpdate();
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override {
        Component::OnLateUpdate();
        if (onLateUpdate) onLateUpdate();
    }
};

// Set when a Guard goes away. Shared, because routines still running at the
// end of a test lose their frames when the engine goes, after the test body.
using Flag = std::shared_ptr<bool>;
inline Flag NewFlag() { return std::make_shared<bool>(false); }

// Placed as a routine local, it shows the routine's frame went away.
struct Guard {
    Flag destroyed;
    ~Guard() { *destroyed = true; }
};

inline std::string AtFrame(const std::string& what) {
    return what + " " + std::to_string(Engine::Time::FrameCount());
}

// One host object with a Stepper and a trace of what the routines did. The
// test keeps both alive, so they stay callable after being destroyed.
class RoutineTest : public Testing::EngineTest {
protected:
    RoutineTest()
        : object_(Engine::GameObject::Create("Host")),
          host_(std::static_pointer_cast<Stepper>(object_->AddComponent<Stepper>().shared_from_this())) {}

    Engine::GameObject& object() { return *object_; }
    Stepper& host() { return *host_; }
    std::int64_t Frame() const { return Engine::Time::FrameCount(); }
    int ExceptionsLogged() const {
        int count = 0;
        for (const auto& line : Logged()) count += line.type == Engine::LogType::Exception;
        return count;
    }

    std::vector<std::string> trace;

private:
    std::shared_ptr<Engine::GameObject> object_;
    std::shared_ptr<Stepper> host_;
};

// Records `name` each frame, forever.
inline Engine::Routine Forever(std::vector<std::string>& trace, std::string name, Flag destroyed) {
    Guard guard{destroyed};
    for (;;) {
        trace.push_back(AtFrame(name));
        co_await Engine::NextFrame{};
    }
}

}  // namespace RoutineTesting
