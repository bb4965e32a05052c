/*
 * Keeps one theme player alive across scenes and starts, pauses or resumes it as the music setting
 * changes. The first instance claims the static slot and subscribes; its clip is loaded when Play
 * first needs it.
 */
#include "presentation/sound/MusicPlayer.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "state/settings/SettingsController.h"

namespace Tovask::Tools {

using Quenzal::Events::EventManager;
using Quenzal::Events::Settings_MusicChange;

void MusicPlayer::OnBegin() {
    ClonableComponent::OnBegin();
    // A duplicate leaves before subscribing, so one settings change does not reach two players.
    if (instance_) {
        Engine::Destroy(Object());
        return;
    }
    instance_ = this;
    audioSource = Object().GetComponent<Engine::AudioSource>();
    if (auto* source = audioSource.Get()) source->SetLoop(true);
    musicChange_ = EventManager::Subscribe<Settings_MusicChange>(this, &MusicPlayer::OnMusicSettingsChange);
    Object().DontDestroyOnLoad();
    const auto* settings = Quenzal::State::SettingsController::Instance();
    if (settings && settings->MusicOn()) Play();
}

void MusicPlayer::OnRemoved() {
    musicChange_.Reset();
    ClonableComponent::OnRemoved();
}

void MusicPlayer::Play() {
    TryLoadSound();
    auto* source = audioSource.Get();
    if (!source) return;
    // Stop pauses the source, so switching the music off and on again continues the theme where it
    // left off.
    if (source->IsPaused())
        source->UnPause();
    else
        source->Play();
}

void MusicPlayer::Stop() {
    if (auto* source = audioSource.Get()) source->Pause();
}

void MusicPlayer::TryLoadSound() {
    // After a failed load clipObj stays null, and the next Play tries again.
    if (clipObj) return;
    clipObj = Engine::Audio::LoadClip(ThemePath);
    if (auto* source = audioSource.Get()) source->SetClip(clipObj);
}

void MusicPlayer::OnMusicSettingsChange(const Settings_MusicChange& change) {
    if (change.Enabled)
        Play();
    else
        Stop();
}

}  // namespace Tovask::Tools
