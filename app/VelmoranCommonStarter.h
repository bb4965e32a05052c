#pragma once
#include "app/CommonStarterOf.h"
#include "app/CrossSceneHelpers.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "state/ScenesController.h"
#include "state/VelmoranGameState.h"

namespace Velmoran {

// The game's starter base: the first one of the process builds the game state;
// every one announces its scene kind when it starts and on its first frame.
//   class MapStarter : public VelmoranCommonStarter<MapStarter> { ... };
template <class T>
class VelmoranCommonStarter : public Quenzal::CommonStarterOf<VelmoranCommonStarter<T>> {
    using Base = Quenzal::CommonStarterOf<VelmoranCommonStarter<T>>;

public:
    using SceneTypes = State::ScenesController::SceneTypes;

    static constexpr int TargetFrameRate = 60;

    // The typed starter of the current scene, or null.
    static T* Instance() { return instance_.Get(); }

    // Concrete starters call these first in their overrides.
    void PostStart() override { Quenzal::Events::EventManager::Fire(Tovask::Events::OnPostStart{GetSceneType()}); }
    void PostStart2() override {
        Quenzal::Events::EventManager::Fire(Tovask::Events::OnPostStart2{GetSceneType()});
    }

    virtual SceneTypes GetSceneType() const = 0;

protected:
    void OnCreate() override {
        Base::OnCreate();
        // The typed base refused this starter: its error is logged, and the
        // registered starter keeps the scene.
        if (Base::CommonInstance() != this) return;
        if (instance_) {
            Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Common,
                                                  "VelmoranCommonStarter({0}) already created!",
                                                  Engine::TypeName<T>());
            return;
        }
        instance_ = Engine::Ref<T>(static_cast<T*>(this));
        Quenzal::State::GameStateOf<State::VelmoranGameState>::TryCreate();
        Engine::Input::SetMultiTouchEnabled(true);
        EnsureCrossSceneHelpers();
    }

    void OnBegin() override {
        Engine::Time::SetTargetFrameRate(TargetFrameRate);
        Engine::Application::SetBackgroundLoadingPriority(Engine::Application::ThreadPriority::Normal);
        Quenzal::Events::EventManager::Fire(Tovask::Events::OnStart{GetSceneType()});
    }

private:
    inline static Engine::Ref<T> instance_;
};

}  // namespace Velmoran
