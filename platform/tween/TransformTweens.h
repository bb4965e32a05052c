#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/Tween.h"

// Tweens of an object's transform; each has the object as its target.
namespace Engine::Tweens {

enum class RotateMode {
    Fast,           // the short way round to the end angle
    BeyondFull,     // the end angle as given: 360 from 0 turns once around
};

TweenHandle Move(GameObject& object, Vec3 worldEnd, float duration);
TweenHandle LocalMove(GameObject& object, Vec3 localEnd, float duration);
TweenHandle LocalMoveX(GameObject& object, float localX, float duration);
TweenHandle LocalMoveY(GameObject& object, float localY, float duration);
// From wherever the object is when the tween starts, by `offset` in world space.
TweenHandle MoveBy(GameObject& object, Vec3 offset, float duration);
TweenHandle Scale(GameObject& object, Vec3 end, float duration);
TweenHandle Scale(GameObject& object, float uniformEnd, float duration);
TweenHandle Rotate(GameObject& object, float worldDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(GameObject& object, float degrees, float duration, RotateMode mode = RotateMode::Fast);

TweenHandle ShakePosition(GameObject& object, float duration, ShakeSettings settings = {});
TweenHandle ShakeScale(GameObject& object, float duration, ShakeSettings settings = {});
TweenHandle PunchPosition(GameObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchScale(GameObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Along world (or local) waypoints; Catmull-Rom paths use 10 pieces per leg.
TweenHandle Path(GameObject& object, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
                 int resolution = 10);
TweenHandle LocalPath(GameObject& object, std::vector<Vec3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);

}  // namespace Engine::Tweens
