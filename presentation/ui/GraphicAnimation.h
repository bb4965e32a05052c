#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"

namespace Tovask::Helpers {

// Frame-by-frame sprite animation: each sprite in turn for `frameDelay`
// seconds, once or looping (the last frame stays shown). How a frame is
// shown is the deriving component's SetSprite.
class GraphicAnimation : public Engine::Component {
public:
    std::vector<std::string> sprites;
    bool isLoop = false;
    float frameDelay = 0.2f;
    bool playOnBegin = true;
    bool playWhenEnabled = false;

    // Starts from the first frame; a running animation is stopped first, so
    // two never run over the same frames.
    void Play();
    void StopCurrentRoutine();
    virtual void SetSprite(const std::string& /*sprite*/) {}
    bool IsPlaying() const { return frameRoutine_.IsRunning(); }

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    Engine::Routine Frames();

    Engine::RoutineHandle frameRoutine_;
};

// Shows the frames as the override sprite of the image on its object.
class ImageAnimation : public Engine::ClonableComponent<ImageAnimation, GraphicAnimation> {
public:
    void SetSprite(const std::string& sprite) override;

private:
    Engine::Ref<Engine::Image> image_;
};

}  // namespace Tovask::Helpers
