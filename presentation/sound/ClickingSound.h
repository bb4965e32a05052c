#pragma once
#include "platform/Component.h"

namespace Quenzal::Utils {

// Gives the button of its object the click sound.
class ClickingSound : public Engine::ClonableComponent<ClickingSound> {
public:
    void Play();

protected:
    void OnCreate() override;
};

}  // namespace Quenzal::Utils
