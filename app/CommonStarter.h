#pragma once
#include "presentation/helpers/SceneStarter.h"

namespace Quenzal {

// Base of every scene's starter, the scene's root of control. Only the
// registered starter (the first live one) drives the game state, so a second
// starter in a scene cannot run the game a second time.
class CommonStarter : public SceneStarter {
public:
    // The current scene's starter, or null. Only common starters register.
    static CommonStarter* AbstractInstance() { return static_cast<CommonStarter*>(Current()); }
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

    bool IsRegisteredStarter() const { return IsCurrent(); }

private:
    inline static bool cheatClickLock_ = false;
};

}  // namespace Quenzal
