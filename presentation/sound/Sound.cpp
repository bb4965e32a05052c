/*
 * Forwards each request to the sound manager that is live at that moment. The wrappers keep no
 * state and return nothing, so a caller cannot tell a dropped request from a played one.
 */
#include "presentation/sound/Sound.h"

#include "presentation/sound/SoundManager.h"

namespace Quenzal {

namespace {

// The call runs before WithManager returns, so the lambdas below can capture their arguments by
// reference.
template <class Call>
void WithManager(Call call) {
    if (auto* manager = Common::SoundManager::Instance()) call(*manager);
}

}  // namespace

void Sound::Play(AudioEvent audioEvent) {
    WithManager([&](auto& manager) { manager.Play(audioEvent); });
}
void Sound::PlayAll(AudioEvent audioEvent) {
    WithManager([&](auto& manager) { manager.PlayAll(audioEvent); });
}
void Sound::Caching(AudioEvent audioEvent) {
    WithManager([&](auto& manager) { manager.Caching(audioEvent); });
}
void Sound::StartLoop(AudioEvent audioEvent, SoundKey loopKey) {
    WithManager([&](auto& manager) { manager.StartLoop(audioEvent, loopKey); });
}
void Sound::StartLoop(AudioEvent audioEvent, SoundKey loopKey, Engine::GameObject& sourceTransform) {
    WithManager([&](auto& manager) { manager.StartLoop(audioEvent, loopKey, sourceTransform); });
}
// Takes the key given to StartLoop. Pooled sources are booked separately and need StopInPool, even
// under the same key.
void Sound::StopLoop(SoundKey loopKey) {
    WithManager([&](auto& manager) { manager.StopLoop(loopKey); });
}
void Sound::PlayInPool(AudioEvent audioEvent, SoundKey key, bool loop) {
    WithManager([&](auto& manager) { manager.PlayInPool(audioEvent, key, loop); });
}
void Sound::StopInPool(SoundKey key) {
    WithManager([&](auto& manager) { manager.StopInPool(key); });
}
void Sound::PlayMusic(AudioEvent audioEvent) {
    WithManager([&](auto& manager) { manager.PlayMusic(audioEvent); });
}
void Sound::PlayAmbience(AudioEvent audioEvent) {
    WithManager([&](auto& manager) { manager.PlayAmbience(audioEvent); });
}

}  // namespace Quenzal
