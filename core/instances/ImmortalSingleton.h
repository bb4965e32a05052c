#pragma once

#include "platform/Component.h"
#include "platform/Connection.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"

namespace Quenzal::Common {

// A cross-scene single component: its object survives scene loads, and it is
// told AfterLevelStarted once when created and once a frame after every scene
// load (single or additive) that completes while it is enabled. Its owners
// create it; the lookup never does. The newest one created is the instance.
//   class SoundManager : public Quenzal::Common::ImmortalSingleton<SoundManager> { ... };
template <class T>
class ImmortalSingleton : public Engine::Component {
public:
    ImmortalSingleton() = default;
    // A clone registers for scene loads on its own when it is enabled.
    ImmortalSingleton(const ImmortalSingleton& other) : Engine::Component(other) {}

    // The stored instance, else an active T of the loaded scenes, else null.
    static T* Instance() {
        if (!_instance) _instance = Engine::FindFirstOfType<T>();
        return _instance.Get();
    }

protected:
    // Validates the deriving component's settings.
    virtual void CheckDescription() = 0;
    // The deriving component's reaction to a new scene.
    virtual void AfterLevelStarted() = 0;

    void OnCreate() override {
        CheckDescription();
        Object().DontDestroyOnLoad();
        _instance = static_cast<T*>(this);
        AfterLevelStarted();
    }
    void OnActivated() override {
        Engine::Ref<ImmortalSingleton> self(this);
        _sceneLoaded = Engine::SceneManager::AddSceneLoadedListener(
            [self](Engine::Scene& scene, Engine::LoadSceneMode mode) {
                if (auto* singleton = self.Get()) singleton->OnSceneLoaded(scene, mode);
            });
    }
    void OnDeactivated() override {
        _sceneLoaded.Reset();
    }

private:
    // Which scene arrived and how does not matter: every load counts.
    void OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode) { StartRoutine(StartNewLevel()); }

    // The new scene's objects have all been created by the next frame.
    Engine::Routine StartNewLevel() {
        co_await Engine::NextFrame{};
        AfterLevelStarted();
    }

    static inline Engine::Ref<T> _instance;
    Engine::Connection _sceneLoaded;
};

}  // namespace Quenzal::Common
