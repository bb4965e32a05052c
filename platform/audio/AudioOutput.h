#pragma once
#include <string_view>

namespace Engine {

// Where the sources' sound is heard: a Runtime is built with one
// (RuntimeOptions). Sources start and stop voices on it, and the game's mixer
// hands it each group's volume in decibels; a group at -80 dB is silent while
// its voices keep playing. The headless output plays nothing, so a source
// only keeps time; a desktop sound back end plugs in here.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip at `clip` in the mixer group named `group`; a voice, or
    // -1 when nothing is heard.
    virtual int Play(std::string_view clip, std::string_view group, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetGroupVolume(std::string_view group, float decibels) = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    int Play(std::string_view, std::string_view, bool) override { return -1; }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetGroupVolume(std::string_view, float) override {}
};

}  // namespace Engine
