/*
 * Creates the sound manager and the music player on first demand. Each Ensure function returns the
 * living instance if there is one, so repeated calls are harmless; otherwise it makes a named
 * object, gives it audio sources routed to a mixer group, and adds the manager or player component
 * last.
 */
#include "presentation/sound/SoundObjects.h"

#include "platform/GameObject.h"
#include "platform/audio/Audio.h"

namespace Quenzal::Common {

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kSoundGroup = "Sound";

Engine::AudioSource& AddSource(Engine::GameObject& object, const char* group) {
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetOutputGroup(Engine::Audio::Mixer().FindGroup(group));
    return source;
}

}  // namespace

SoundManager& EnsureSoundManager(std::shared_ptr<Utils::AudioClipsRuntimeConfig> config) {
    // With a manager already alive, the config passed in is dropped and the manager keeps its own.
    if (auto* manager = SoundManager::Instance()) return *manager;
    auto object = Engine::GameObject::Create("[SoundManager]");
    auto& settings = object->AddComponent<Utils::AudioSettings>();
    auto& mixer = Engine::Audio::Mixer();
    settings.MusicMixerGroup = mixer.FindGroup(kMusicGroup);
    settings.SoundMixerGroup = mixer.FindGroup(kSoundGroup);
    // A group the mixer does not have leaves the parameter name empty instead of reading through
    // null.
    settings.MusicVolumeParameter = settings.MusicMixerGroup ? settings.MusicMixerGroup->volumeParameter : "";
    settings.SoundVolumeParameter = settings.SoundMixerGroup ? settings.SoundMixerGroup->volumeParameter : "";
    SoundManager::Description description{.oneShotSource = &AddSource(*object, kSoundGroup),
                                          .musicSource = &AddSource(*object, kMusicGroup),
                                          .ambienceSource = &AddSource(*object, kSoundGroup),
                                          .Config = std::move(config)};
    return object->AddComponent<SoundManager>(std::move(description));
}

SoundManager& EnsureSoundManager() {
    // Checked here too, so the catalogue is not loaded when a manager already exists.
    if (auto* manager = SoundManager::Instance()) return *manager;
    return EnsureSoundManager(Utils::AudioClipsRuntimeConfig::LoadFromAssets());
}

Tovask::Tools::MusicPlayer& EnsureMusicPlayer() {
    if (auto* player = Tovask::Tools::MusicPlayer::Instance()) return *player;
    auto object = Engine::GameObject::Create("[MusicPlayer]");
    // The source goes on first, so it is already there when the player component is added.
    AddSource(*object, kMusicGroup);
    return object->AddComponent<Tovask::Tools::MusicPlayer>();
}

void EnsureSoundObjects() {
    EnsureSoundManager();
    EnsureMusicPlayer();
}

}  // namespace Quenzal::Common
