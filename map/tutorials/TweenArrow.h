#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"

namespace Velmoran::Game::Tutorial {

// A tutorial arrow that bobs towards what it points at: from where it
// stands to `plusPosition` further and back, for as long as it lives.
class TweenArrow : public Engine::ClonableComponent<TweenArrow> {
public:
    static constexpr float MOVE_SECONDS = 1.2f;

    // Set in the scene.
    Engine::Vec3 plusPosition{};

    Engine::Vec3 EndPosition() const { return endPosition_; }

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    Engine::Vec3 endPosition_{};
    Engine::TweenHandle move_;
};

}  // namespace Velmoran::Game::Tutorial
