#pragma once
#include <memory>

#include "events/Subscription.h"
#include "events/records/StateEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Tovask::Tools {

// Loops the game's theme "Music/mainTheme" on the audio source of its object
// while the music switch is on, for the rest of the process. The first
// player to begin is the one: a later one removes its own object.
class MusicPlayer : public Engine::ClonableComponent<MusicPlayer> {
public:
    static constexpr const char* ThemePath = "Music/mainTheme";

    // The live player, or null.
    static MusicPlayer* Instance() { return instance_.Get(); }

    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer& other) : ClonableComponent(other) {}

    // Resumes the paused theme, else starts it.
    void Play();
    // Pauses the theme.
    void Stop();
    // Loads the theme once; a missing one leaves the source silent.
    void TryLoadSound();
    void OnMusicSettingsChange(const Quenzal::Events::Settings_MusicChange& change);

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    inline static Engine::Ref<MusicPlayer> instance_;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioClip> clipObj;
    Quenzal::Events::Subscription musicChange_;
};

}  // namespace Tovask::Tools
