#pragma once
#include <memory>
#include <string>

#include "app/scenes/Consent.h"
#include "platform/AsyncOperation.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Slider.h"

namespace Velmoran {

// The entry scene, the first of the build: its progress bar creeps to one
// half in random steps, then follows the background load of the title
// scene, which is activated only once the player has accepted the privacy
// policy. Nothing here uses the game state; the title scene builds it.
class EntryController : public Engine::Component {
public:
    static constexpr const char* TITLE_SCENE = "GameStarter";
    // A held-back scene load reports this once it is ready.
    static constexpr float READY_PROGRESS = 0.9f;
    static constexpr float CONFIRM_DELAY = 0.3f;

    // The progress bar, and the consent screen of the scene (an
    // IConsentScreen), inactive until needed.
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Component> policyWindow;

    // The progress bar's value, 0 to 1 (kept also without a bar to show it).
    float SliderValue() const { return slider_; }
    // The title scene's load, once started.
    const std::shared_ptr<Engine::AsyncOperation>& LoadOperation() const { return load_; }

protected:
    void OnBegin() override;

private:
    Engine::Routine LoadHalfFake(std::string target);
    Engine::Routine EnsurePolicyAccepted();
    void SetSlider(float value);

    float slider_ = 0;
    bool accepted_ = false;
    std::shared_ptr<Engine::AsyncOperation> load_;
};

}  // namespace Velmoran
