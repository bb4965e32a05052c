#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioOutput.h"
#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// Sound on the desktop through SDL2_mixer. The mixer's two groups, music
// and sounds, each own a set of mixer channels; a group's volume is set in
// decibels (the game uses 0 dB and -80 dB) and what plays in it keeps
// playing while muted. Clips are the placeholder sounds, made once per name.
// Without an audio device the game runs silently: every call is then a
// no-op and nothing fails. As the engine's audio output, the mixer group
// "Music" is the music group; every other group plays in the sounds.
//
// A voice is one play of a clip, not its channel: once a clip has ended the
// mixer hands its channel to the next sound, and a late Stop or pause of the
// old voice must leave that newer sound alone.
class DesktopAudio final : public AudioOutput {
public:
    enum class Group { Music, Sounds };
    static constexpr int kMusicChannels = 2;
    static constexpr int kSoundChannels = 14;

    DesktopAudio();
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    bool Silent() const { return silent_; }
    static constexpr int kChannels = kMusicChannels + kSoundChannels;

    // Starts `clip` on a free channel of the group; its voice, or -1 when
    // silent or every channel of the group is busy.
    int Play(std::string_view clip, Group group, bool loop);
    // Halts the voice if it still plays; a voice that has ended is left be.
    void Stop(int voice) override;
    void SetGroupVolume(Group group, float decibels);
    // The channel the voice plays on (paused or not), or -1 once it has
    // ended, been stopped or given its channel to another sound.
    int ChannelOf(int voice) const;

    int Play(std::string_view clip, std::string_view group, bool loop) override;
    void SetPaused(int channel, bool paused) override;
    void SetGroupVolume(std::string_view group, float decibels) override;
    // A mixer volume (0..MIX_MAX_VOLUME) for a level in decibels.
    static int MixerVolume(float decibels);

private:
    Mix_Chunk* Clip(std::string_view name);

    bool silent_ = true;
    std::map<std::string, ChunkPtr, std::less<>> clips_;
    std::array<int, kChannels> voices_{};  // the voice last started on each channel
    int nextVoice_ = 0;
};

}  // namespace Engine::Desktop
