#pragma once
#include <string>

#include "match/pieces/owl/IPetOwlView.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::Match {

// The pet owl on the level screen. A skeleton times its animations, and
// its picture takes each animation's pose as the track reaches it: a jump,
// a sad droop, a happy or sorry tint, a tilt to look into something.
class PetOwlView final : public Engine::Component, public IPetOwlView {
public:
    static constexpr const char* ClipSet = "Prefabs/Level/PetOwl";
    static constexpr int Idles = 3;

    // The owl in the screen's lower left corner, on a canvas of its own
    // under `scene` (so it goes with it); the view is on the owl's object.
    static PetOwlView& Create(Engine::GameObject& scene);
    // The skeleton's name of an animation ("idle_2", "idle_happy_jump" ...).
    static std::string AnimationName(OwlAnimation animation);

    int IdleCount() const override { return Idles; }
    float Length(OwlAnimation animation) const override;
    void Set(OwlAnimation animation, bool loop) override;
    void Queue(OwlAnimation animation, bool loop, float delay) override;
    void Hide() override { Object().SetActive(false); }

    // The animation whose pose the picture shows.
    const std::string& Pose() const { return pose_; }
    Engine::Image* Body() const { return body_.Get(); }

protected:
    void OnLateUpdate() override;

private:
    void TakePose(const std::string& animation);

    Engine::Ref<Engine::SkeletonAnimation> skeleton_;
    Engine::Ref<Engine::Image> body_;
    std::string pose_;
};

}  // namespace Velmoran::Game::Match
