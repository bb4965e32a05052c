#pragma once
// What one Runtime keeps for showing the game, for the engine's own files only.
#include <memory>
#include <optional>
#include <vector>

#include "platform/Vector.h"
#include "platform/animation/ClipTable.h"
#include "platform/audio/AudioClipTable.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayerTable.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/tween/TweenManager.h"

namespace Engine {

class Camera;

struct Presentation {
    Vec2 screen{Screen::kDefaultWidth, Screen::kDefaultHeight};
    SpriteCatalog sprites;
    SortingLayerTable sortingLayers;
    TweenManager tweens;
    std::vector<Camera*> cameras;  // the created ones, in creation order
    // The frame handed to the render port, rebuilt over its own storage after a change.
    DrawListBuilder drawListBuilder;
    DrawList frame;
    std::optional<ClipTable> clips;  // read on first use
    AudioClipTable audioClips;
    std::unique_ptr<AudioMixer> mixer = [] {
        auto mixer = std::make_unique<AudioMixer>("Main");
        mixer->AddGroup("Music", "MusicVolume");
        mixer->AddGroup("Sound", "SoundVolume");
        return mixer;
    }();
};

}  // namespace Engine
