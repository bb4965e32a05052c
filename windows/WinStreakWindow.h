#pragma once
#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Explains the win streak. In a level the streak's dial is lifted above the
// window's dimming, beside the explanation, while the window shows, and put
// back where it was when the window hides; on the map there is no dial.
class WinStreakWindow : public GameWindow<WinStreakWindow> {
public:
    // The level's dial, found by its name.
    static constexpr const char* DIAL_NAME = "WinStreakDial";

    // Set on the template.
    Engine::Ref<Engine::Button> okButton;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(okButton); }
    void Show();
    bool HasLiftedDial() const { return static_cast<bool>(_dial); }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void LiftDial();
    void ReturnDial();
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    void Close();

    Engine::Ref<Engine::GameObject> _dial, _cachedParent;
    Engine::Ref<Engine::Canvas> liftCanvas_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
