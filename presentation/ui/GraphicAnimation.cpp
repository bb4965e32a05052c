/*
 * Steps through the sprites in a single routine whose handle also tells whether the animation is
 * playing. Begin and enabling can each start it, and disabling stops it.
 */
#include "presentation/ui/GraphicAnimation.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"

namespace Tovask::Helpers {

void GraphicAnimation::OnBegin() {
    if (sprites.empty()) {
        Engine::Debug::LogError("sprites is null on " + Object().Name());
        return;
    }
    if (playOnBegin) Play();
}

void GraphicAnimation::OnActivated() {
    if (playWhenEnabled) Play();
}

void GraphicAnimation::OnDeactivated() { StopCurrentRoutine(); }

void GraphicAnimation::Play() {
    StopCurrentRoutine();
    frameRoutine_ = StartRoutine(Frames());
}

void GraphicAnimation::StopCurrentRoutine() {
    if (frameRoutine_.IsRunning()) StopRoutine(frameRoutine_);
    frameRoutine_ = {};
}

Engine::Routine GraphicAnimation::Frames() {
    // The loop flag is read after each full pass, so clearing it lets the current pass finish.
    do {
        for (const std::string& sprite : sprites) {
            SetSprite(sprite);
            // The last frame is waited out too: three sprites at 0.2 s count as playing for about
            // 0.6 s.
            co_await Engine::WaitForSeconds{frameDelay};
        }
    } while (isLoop);
}

void ImageAnimation::SetSprite(const std::string& sprite) {
    if (!image_) image_ = Object().GetComponent<Engine::Image>();
    if (auto* image = image_.Get()) image->SetOverrideSprite(sprite);
}

}  // namespace Tovask::Helpers
