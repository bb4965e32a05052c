#pragma once
#include "common/AudioEvent.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Quenzal {

// The scene's starter as the presentation sees it: it hosts the buttons'
// delayed clicks and names the music and ambience that the sound manager
// starts after every scene load. The first live starter is the current one.
class SceneStarter : public Engine::Component {
public:
    // Unknown leaves the music playing and the ambience off.
    Utils::AudioEvent Music = Utils::AudioEvent::Unknown;
    Utils::AudioEvent Ambience = Utils::AudioEvent::Unknown;

    // The current scene's starter, or null.
    static SceneStarter* Current() { return current_.Get(); }

protected:
    // Makes this the current starter; false, changing nothing, while another is live.
    bool Register() {
        if (current_) return false;
        current_ = Engine::Ref<SceneStarter>(this);
        return true;
    }
    bool IsCurrent() const { return current_.Get() == this; }

private:
    inline static Engine::Ref<SceneStarter> current_;
};

}  // namespace Quenzal
