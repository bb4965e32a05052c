#pragma once
#include "platform/Component.h"
#include "presentation/sound/AudioButtonImpl.h"

namespace Tovask::Tools {

// The sounds switch of the settings.
class SoundButton : public Engine::ClonableComponent<SoundButton, AudioButtonImpl> {
public:
    SoundButton() : ClonableComponent(&Settings::SoundsOn, &Settings::SetSoundsOn) {}
};

}  // namespace Tovask::Tools
