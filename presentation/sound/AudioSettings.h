#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/StateEvents.h"
#include "platform/Component.h"
#include "platform/audio/AudioMixer.h"

namespace Quenzal::Utils {

// Turns the player's music and sound switches into mixer volumes: full
// (0 dB) or silent (-80 dB), never in between. Muted sources keep playing.
// It sits beside the sound manager, which routes its pooled sources into
// SoundMixerGroup.
class AudioSettings : public Engine::Component {
public:
    static constexpr float _muteVolumeValue = Engine::AudioMixer::kSilentDb;
    static constexpr float _fullVolumeValue = 0;

    Engine::AudioMixerGroup* MusicMixerGroup = nullptr;
    Engine::AudioMixerGroup* SoundMixerGroup = nullptr;
    std::string MusicVolumeParameter;
    std::string SoundVolumeParameter;

    void UpdateMusic(bool state);
    void UpdateSound(bool state);
    void OnMusicHadChanged(const Events::Settings_MusicChange& e) { UpdateMusic(e.Enabled); }
    void OnSoundsHadChanged(const Events::Settings_SoundChange& e) { UpdateSound(e.Enabled); }

protected:
    // Follows the switches from its first frame on.
    void OnBegin() override;
    void OnRemoved() override;

private:
    Quenzal::Events::Subscription musicChange_;
    Quenzal::Events::Subscription soundChange_;
};

}  // namespace Quenzal::Utils
