/*
 * Plays clips on mixer channels split by group and hands out voice numbers that callers use to
 * stop or pause them. Play records the new voice against its channel in voices_, and ChannelOf
 * looks it up again before Stop or SetPaused touches the mixer. The overloads taking a group name
 * only translate it and forward. Everything depends on silent_, which the constructor clears once
 * the device is open.
 */
#include "platform/desktop/DesktopAudio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Debug.h"
#include "platform/desktop/PlaceholderSound.h"

namespace Engine::Desktop {

namespace {

int FirstChannel(DesktopAudio::Group group) { return group == DesktopAudio::Group::Music ? 0 : DesktopAudio::kMusicChannels; }
int LastChannel(DesktopAudio::Group group) {
    return group == DesktopAudio::Group::Music ? DesktopAudio::kMusicChannels - 1 : DesktopAudio::kChannels - 1;
}

DesktopAudio::Group GroupNamed(std::string_view name) {
    return name == "Music" ? DesktopAudio::Group::Music : DesktopAudio::Group::Sounds;
}

}  // namespace

DesktopAudio::DesktopAudio() {
    // Zero would read as voice 0, the first number handed out.
    voices_.fill(-1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio (") + SDL_GetError() + "): running silently");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No audio device (") + Mix_GetError() + "): running silently");
        // Undone here because the destructor returns early while silent.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // The enum's value is the mixer's group tag, which Play passes back to find a free channel:
    // music gets channels 0 to 1, sounds 2 to 15.
    for (Group group : {Group::Music, Group::Sounds})
        Mix_GroupChannels(FirstChannel(group), LastChannel(group), static_cast<int>(group));
    silent_ = false;
}

DesktopAudio::~DesktopAudio() {
    if (silent_) return;
    Mix_HaltChannel(-1);
    // Chunks are freed after the channels stop using them and before the mixer closes; left to the
    // member's own destruction they would outlive the mixer.
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int DesktopAudio::MixerVolume(float decibels) {
    // Levels above 0 dB count as 0 dB. -20 dB gives a gain of 0.1, which is 12.8 of 128 and rounds
    // to 13.
    const float gain = std::pow(10.f, std::min(decibels, 0.f) / 20);
    // -80 dB is a ten-thousandth of the level: nothing at the mixer's resolution.
    return gain < 1e-3f ? 0 : static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

void DesktopAudio::SetGroupVolume(Group group, float decibels) {
    if (silent_) return;
    for (int channel = FirstChannel(group); channel <= LastChannel(group); ++channel) Mix_Volume(channel, MixerVolume(decibels));
}

int DesktopAudio::Play(std::string_view clip, Group group, bool loop) {
    if (silent_) return -1;
    Mix_Chunk* chunk = Clip(clip);
    const int channel = Mix_GroupAvailable(static_cast<int>(group));
    // A negative channel must not reach Mix_PlayChannel, which takes -1 as any free channel and
    // could play in the other group. The loop count -1 repeats without end, 0 plays once.
    if (!chunk || channel < 0 || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    const int voice = nextVoice_;
    // Wraps to 0 before overflowing, as negative numbers mean no voice.
    nextVoice_ = nextVoice_ == std::numeric_limits<int>::max() ? 0 : nextVoice_ + 1;
    voices_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int DesktopAudio::ChannelOf(int voice) const {
    if (silent_ || voice < 0) return -1;
    const auto owned = std::find(voices_.begin(), voices_.end(), voice);
    const int channel = static_cast<int>(owned - voices_.begin());
    // An ended voice stays in voices_ until its channel is reused, so the mixer is asked too; it
    // counts a paused channel as playing.
    return owned != voices_.end() && Mix_Playing(channel) ? channel : -1;
}

void DesktopAudio::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

int DesktopAudio::Play(std::string_view clip, std::string_view group, bool loop) {
    return Play(clip, GroupNamed(group), loop);
}

void DesktopAudio::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void DesktopAudio::SetGroupVolume(std::string_view group, float decibels) { SetGroupVolume(GroupNamed(group), decibels); }

Mix_Chunk* DesktopAudio::Clip(std::string_view name) {
    if (auto found = clips_.find(name); found != clips_.end()) return found->second.get();
    const std::vector<std::uint8_t> wav = PlaceholderSound::MakeWav(name);
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    if (!chunk) Debug::LogError("Clip \"" + std::string(name) + "\" not made: " + Mix_GetError());
    // A failed clip is stored as null as well, so its error is logged once and later plays return
    // -1 without another attempt.
    return clips_.emplace(std::string(name), std::move(chunk)).first->second.get();
}

}  // namespace Engine::Desktop
