#pragma once
// The audio clips of one Runtime, for the engine's own files only.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Engine {

// The clips the content lists ("Audio/Clips": { "clips": { path: seconds } }),
// read on first use; one clip object per path for the engine's life.
class AudioClipTable {
public:
    // Null, and one logged error per path, for a clip the content does not list.
    std::shared_ptr<AudioClip> Load(const std::string& path);
    void Unload(AudioClip& clip) { clip.loaded_ = false; }

private:
    void Read();

    bool read_ = false;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace Engine
