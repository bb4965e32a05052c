#pragma once
#include "platform/Component.h"
#include "presentation/sound/AudioButtonImpl.h"

namespace Tovask::Tools {

// The music switch of the settings.
class MusicButton : public Engine::ClonableComponent<MusicButton, AudioButtonImpl> {
public:
    MusicButton() : ClonableComponent(&Settings::MusicOn, &Settings::SetMusicOn) {}
};

}  // namespace Tovask::Tools
