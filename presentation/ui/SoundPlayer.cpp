/*
 * Hands the component's audioEven to the sound module when played.
 */
#include "presentation/ui/SoundPlayer.h"

#include "presentation/sound/Sound.h"

namespace Velmoran::Tools {

void SoundPlayer::Play() { Quenzal::Sound::Play(audioEven); }

}  // namespace Velmoran::Tools
