#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer;
class AudioOutput;

// Where sources send their sound; its volume is one exposed parameter of
// its mixer, in decibels.
struct AudioMixerGroup {
    std::string name;
    AudioMixer* mixer;
    std::string volumeParameter;
};

// Groups with exposed volume parameters in decibels, from -80 (silent) to
// +20; 0 dB is full volume. Muting a group leaves its sources playing.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80;
    static constexpr float kMaxDb = 20;

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return name_; }
    // A group whose volume is the new parameter `volumeParameter`, at 0 dB.
    AudioMixerGroup& AddGroup(std::string name, std::string volumeParameter);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    // False (and nothing set) for a parameter the mixer does not expose;
    // values are held to [-80, 20].
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // The linear gain a group applies: 0 at -80 dB, 1 at 0 dB.
    float Gain(const AudioMixerGroup& group) const;
    // Where the groups' volumes are heard from now on (null: nowhere).
    void SetOutput(AudioOutput* output) { output_ = output; }

private:
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
    AudioOutput* output_ = nullptr;
};

}  // namespace Engine
