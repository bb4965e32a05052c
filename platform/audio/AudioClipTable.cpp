/*
 * Builds one clip object per listed path on the first Load and hands out that same object from
 * then on. Unloading only clears its flag, and Load sets it again.
 */
#include "platform/audio/AudioClipTable.h"

#include <nlohmann/json.hpp>

#include "platform/Debug.h"
#include "platform/Resources.h"

namespace Engine {

void AudioClipTable::Read() {
    // Set before anything can fail, so a bad document is read and logged once, not on each Load.
    read_ = true;
    auto text = Resources::LoadText("Audio/Clips");
    // With exceptions off, text that does not parse gives a discarded value, which is_object()
    // turns down.
    const auto json = nlohmann::json::parse(text ? text->Text() : std::string(), nullptr, false);
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_object()) {
        Debug::LogError("Audio: \"Audio/Clips\" is missing or does not read; no clip can be loaded");
        return;
    }
    for (const auto& [path, seconds] : json["clips"].items()) {
        if (!seconds.is_number() || seconds.get<double>() < 0) {
            Debug::LogError("Audio: the length of the clip \"" + path + "\" is not a number of seconds; it is left out");
            continue;
        }
        clips_[path] = std::make_shared<AudioClip>(path, seconds.get<float>());
    }
}

std::shared_ptr<AudioClip> AudioClipTable::Load(const std::string& path) {
    if (!read_) Read();
    auto it = clips_.find(path);
    if (it == clips_.end()) {
        if (reported_.insert(path).second) Debug::LogError("Audio: no clip \"" + path + "\"");
        return nullptr;
    }
    // Holders of this clip from before an unload see it loaded again too.
    it->second->loaded_ = true;
    return it->second;
}

}  // namespace Engine
