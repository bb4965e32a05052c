/*
 * Copies the two audio switches onto the mixer: the stored settings are read once at the start,
 * then change events keep the volumes in step until removal drops both subscriptions. Both
 * channels share one helper that writes a mixer parameter by name.
 */
#include "presentation/sound/AudioSettings.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "state/settings/SettingsController.h"

namespace Quenzal::Utils {

namespace {

void SetVolume(Engine::AudioMixerGroup* group, const std::string& parameter, bool on) {
    if (group && group->mixer && !parameter.empty())
        group->mixer->SetFloat(parameter, on ? AudioSettings::_fullVolumeValue : AudioSettings::_muteVolumeValue);
}

}  // namespace

void AudioSettings::OnBegin() {
    Component::OnBegin();
    // An incomplete setup is logged but does not stop the component: SetVolume skips a channel
    // without group, mixer or parameter name, and the other channel still works.
    if (!MusicMixerGroup || !SoundMixerGroup || MusicVolumeParameter.empty() || SoundVolumeParameter.empty())
        Log::TraceError(LogTag::Audio, "AudioSettings. Wrong description!");
    musicChange_ =
        Events::EventManager::Subscribe<Events::Settings_MusicChange>(this, &AudioSettings::OnMusicHadChanged);
    soundChange_ =
        Events::EventManager::Subscribe<Events::Settings_SoundChange>(this, &AudioSettings::OnSoundsHadChanged);
    // Events report later changes, so the current state has to be read here.
    if (const auto* settings = State::SettingsController::Instance()) {
        UpdateMusic(settings->MusicOn());
        UpdateSound(settings->SoundsOn());
    }
}

void AudioSettings::OnRemoved() {
    musicChange_.Reset();
    soundChange_.Reset();
    Component::OnRemoved();
}

void AudioSettings::UpdateMusic(bool state) { SetVolume(MusicMixerGroup, MusicVolumeParameter, state); }

void AudioSettings::UpdateSound(bool state) { SetVolume(SoundMixerGroup, SoundVolumeParameter, state); }

}  // namespace Quenzal::Utils
