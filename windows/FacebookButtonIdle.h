#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// The sign-in's progress view: its button takes no input, and the last three
// characters of its text appear one by one, over and over, while it shows.
class FacebookButtonIdle : public Engine::ClonableComponent<FacebookButtonIdle> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Label> text;
    float animTime = 0.2f;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnActivated() override;

private:
    Engine::Routine Animate();

    std::string full_;
    int maxChars_ = 0;
    int currChars_ = 0;
};

}  // namespace Velmoran::Game::UI
