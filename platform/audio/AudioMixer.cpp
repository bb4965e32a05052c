/*
 * Keeps volumes in decibels by parameter name and lets groups refer to them by that name. SetFloat
 * stores a value and passes it to the output, if one is set, while Gain works the linear factor
 * out on demand.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/audio/AudioOutput.h"

namespace Engine {

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    parameters_[volumeParameter] = 0;
    // Each group has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{std::move(name), this, std::move(volumeParameter)}));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (auto& group : groups_)
        if (group->name == name) return group.get();
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        Debug::LogError("AudioMixer \"" + name_ + "\": no exposed parameter \"" + parameter + "\"");
        return false;
    }
    it->second = std::clamp(decibels, kSilentDb, kMaxDb);
    // Groups may share a parameter, so the search goes on past the first match.
    if (output_)
        for (auto& group : groups_)
            if (group->volumeParameter == parameter) output_->SetGroupVolume(group->name, it->second);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::Gain(const AudioMixerGroup& group) const {
    float db = 0;
    GetFloat(group.volumeParameter, db);
    // -20 dB gives 0.1 and 20 dB gives 10. The formula would give 0.0001 at -80 dB, so the floor
    // is made an exact 0.
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20);
}

}  // namespace Engine
