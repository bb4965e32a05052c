#pragma once
#include <memory>

#include "presentation/sound/AudioClipsRuntimeConfig.h"
#include "presentation/sound/MusicPlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Quenzal::Common {

// The game's sound manager, unless one lives already: the object
// "[SoundManager]" with its one-shot, music and ambience sources, the clip
// catalogue and the mixer component (music into the mixer group "Music",
// every other sound into "Sound"). It outlives every scene.
SoundManager& EnsureSoundManager(std::shared_ptr<Utils::AudioClipsRuntimeConfig> config);
// The same with the catalogue of the content.
SoundManager& EnsureSoundManager();
// The player of the game's theme, "[MusicPlayer]", unless one lives already;
// it plays into the mixer group "Music".
Tovask::Tools::MusicPlayer& EnsureMusicPlayer();
// Both, as the title scene makes them.
void EnsureSoundObjects();

}  // namespace Quenzal::Common
