#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "common/AudioEvent.h"

namespace Quenzal {

// Base of every scene's starter, the scene's root of control. Only the
// registered starter (the first live one) drives the game state, so a second
// starter in a scene cannot run the game a second time.
class CommonStarter : public Engine::Component {
public:
    // The scene's music and ambience, which the sound manager starts after
    // every scene load; Unknown leaves the music playing and the ambience off.
    Utils::AudioEvent Music = Utils::AudioEvent::Unknown;
    Utils::AudioEvent Ambience = Utils::AudioEvent::Unknown;

    // The current scene's starter, or null.
    static CommonStarter* AbstractInstance() { return instance_.Get(); }
    // Debug-menu click lock; nothing in the game sets it.
    static bool CheatClickLock() { return cheatClickLock_; }
    static void SetCheatClickLock(bool locked) { cheatClickLock_ = locked; }
    static void PerformQuit();

protected:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) final;
    void OnApplicationPause(bool paused) final;
    virtual void OnAppFocus(bool focus);
    virtual void OnAppPause(bool pause);

    bool IsRegisteredStarter() const { return instance_.Get() == this; }

private:
    inline static Engine::Ref<CommonStarter> instance_;
    inline static bool cheatClickLock_ = false;
};

}  // namespace Quenzal
