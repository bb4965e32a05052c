#pragma once
#include <string>

#include "platform/Asset.h"

namespace Engine {

// A sound by resource path, with its length. Unloading frees its samples:
// a source with an unloaded clip plays nothing until it is loaded again.
class AudioClip : public Asset {
public:
    AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {}
    const std::string& Path() const { return path_; }
    float Length() const { return length_; }
    bool IsLoaded() const { return loaded_; }

private:
    friend class AudioClipTable;
    std::string path_;
    float length_;
    bool loaded_ = true;
};

}  // namespace Engine
