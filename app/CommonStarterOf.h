#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/CommonStarter.h"
#include "core/logging/Log.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/TypeName.h"
#include "state/GameState.h"
#include "state/pause/PauseController.h"

namespace Quenzal {

// The typed starter: its first frame runs the scene's two post-start steps,
// and every frame, the first included, drives the game state's tick, the
// game's main loop.
template <class T>
class CommonStarterOf : public CommonStarter {
public:
    // The typed current starter, or null.
    static T* CommonInstance() { return instance_.Get(); }

    virtual void PostStart() = 0;
    virtual void PostStart2() = 0;

    bool IsControlsLocked() const { return controlsLocked_; }
    // Switches the scene's input event system off, which locks all its UI
    // input. The event system is looked up on first use and again once the
    // one found is gone; in a scene without one only the flag changes.
    void LockAllControls() {
        if (!eventSystem_) eventSystem_ = Engine::EventSystem::Current();
        if (auto* system = eventSystem_.Get()) system->Object().SetActive(false);
        controlsLocked_ = true;
    }
    void UnlockAllControls() {
        if (auto* system = eventSystem_.Get()) system->Object().SetActive(true);
        controlsLocked_ = false;
    }

    // Loads the template `name` in the background, with the game paused
    // meanwhile, and hands an instance of it to `callback` (not called when
    // nothing was loaded). While one such load runs another is refused: an
    // empty handle, nothing done.
    Engine::RoutineHandle LoadAsyncAndInstance(const std::string& name,
                                               std::function<void(std::shared_ptr<Engine::GameObject>)> callback) {
        if (loadRoutine_.IsRunning()) return {};
        if (auto* pause = State::PauseController::Instance()) pause->PauseBy(this);
        loadRoutine_ = StartRoutine(LoadAndInstance(name, std::move(callback)));
        return loadRoutine_;
    }

protected:
    void OnCreate() override {
        CommonStarter::OnCreate();
        if (instance_) {
            Utils::Log::TraceErrorFormat(Utils::LogTag::Common, "CommonStarter({0}) already created!",
                                         Engine::TypeName<T>());
            return;
        }
        instance_ = Engine::Ref<T>(static_cast<T*>(this));
    }
    void OnBegin() override = 0;
    void OnUpdate() final { Tick(); }
    void OnRemoved() override {
        if (instance_.Get() == this) instance_.Reset();
        CommonStarter::OnRemoved();
    }

    virtual void Tick() {
        if (!postStart_) {
            postStart_ = true;
            PostStart();
            PostStart2();
        }
        if (!IsRegisteredStarter()) return;
        if (auto* state = State::GameState::Instance()) state->Update();
    }

private:
    Engine::Routine LoadAndInstance(std::string name, std::function<void(std::shared_ptr<Engine::GameObject>)> callback) {
        co_await Engine::NextFrame{};
        const std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadTemplateAsync(name);
        co_await request;
        if (auto* pause = State::PauseController::Instance()) pause->UnpauseBy(this);
        const std::shared_ptr<Engine::GameObject> loaded = request ? request->TemplateResult() : nullptr;
        if (loaded && callback) callback(Engine::Instantiate(*loaded));
    }

    inline static Engine::Ref<T> instance_;
    Engine::RoutineHandle loadRoutine_;
    Engine::Ref<Engine::EventSystem> eventSystem_;
    bool controlsLocked_ = false;
    bool postStart_ = false;
};

}  // namespace Quenzal
