/*
 * Builds tweens that read and write one part of an object's transform. Plain moves and scales hand
 * a getter and setter to Property, while rotations, shakes, punches and paths make their own tween
 * type and pass it through Targeted. The accessors hold a plain pointer to the object, so each
 * tween also needs the object as its target: Tween::Advance then kills it instead of stepping it
 * once the object is gone.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/RotationTween.h"
#include "platform/tween/Tweens.h"

namespace Engine::Tweens {
namespace {

// Takes the concrete tween type and returns the base handle, so the special tweens get their
// target in the same expression that makes them.
template <class T>
TweenHandle Targeted(GameObject& object, std::shared_ptr<T> tween) {
    tween->SetTarget(object);
    return tween;
}

// The transform's parts as getter and setter pairs.
auto WorldPosition(GameObject* o) {
    return std::pair{[o] { return o->Position(); }, [o](Vec3 v) { o->SetPosition(v); }};
}
auto LocalPosition(GameObject* o) {
    return std::pair{[o] { return o->LocalPosition(); }, [o](Vec3 v) { o->SetLocalPosition(v); }};
}
auto LocalScale(GameObject* o) {
    return std::pair{[o] { return o->LocalScale(); }, [o](Vec3 v) { o->SetLocalScale(v); }};
}

}  // namespace

TweenHandle Move(GameObject& object, Vec3 worldEnd, float duration) {
    auto [get, set] = WorldPosition(&object);
    return Property<Vec3>(object, get, set, worldEnd, duration);
}

TweenHandle LocalMove(GameObject& object, Vec3 localEnd, float duration) {
    auto [get, set] = LocalPosition(&object);
    return Property<Vec3>(object, get, set, localEnd, duration);
}

// The setter reads the position afresh at each step and replaces x only, so a LocalMoveY or other
// change to y and z can run at the same time without being overwritten.
TweenHandle LocalMoveX(GameObject& object, float localX, float duration) {
    GameObject* o = &object;
    return Property<float>(
        object, [o] { return o->LocalPosition().x; },
        [o](float x) {
            Vec3 p = o->LocalPosition();
            o->SetLocalPosition({x, p.y, p.z});
        },
        localX, duration);
}

TweenHandle LocalMoveY(GameObject& object, float localY, float duration) {
    GameObject* o = &object;
    return Property<float>(
        object, [o] { return o->LocalPosition().y; },
        [o](float y) {
            Vec3 p = o->LocalPosition();
            o->SetLocalPosition({p.x, y, p.z});
        },
        localY, duration);
}

// The final true makes the end value an offset, added to the position found when the tween starts,
// not when this is called.
TweenHandle MoveBy(GameObject& object, Vec3 offset, float duration) {
    auto [get, set] = WorldPosition(&object);
    return Property<Vec3>(object, get, set, offset, duration, true);
}

TweenHandle Scale(GameObject& object, Vec3 end, float duration) {
    auto [get, set] = LocalScale(&object);
    return Property<Vec3>(object, get, set, end, duration);
}

TweenHandle Scale(GameObject& object, float uniformEnd, float duration) {
    return Scale(object, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

// Fast becomes the short way of RotationTween: from 350 to 10 degrees the difference of -340 wraps
// to 20, so it turns to 370. BeyondFull would turn back through 340 degrees.
TweenHandle Rotate(GameObject& object, float worldDegrees, float duration, RotateMode mode) {
    GameObject* o = &object;
    return Targeted(object, Make<RotationTween>([o] { return o->Rotation(); }, [o](float d) { o->SetRotation(d); },
                                                worldDegrees, duration, mode == RotateMode::Fast));
}

TweenHandle LocalRotate(GameObject& object, float degrees, float duration, RotateMode mode) {
    GameObject* o = &object;
    return Targeted(object,
                    Make<RotationTween>([o] { return o->LocalRotation(); }, [o](float d) { o->SetLocalRotation(d); },
                                        degrees, duration, mode == RotateMode::Fast));
}

// Shakes the local position, so the object still follows a moving parent. The tween keeps a
// reference to the random stream and draws from it only at startup, so the stream must live until
// then.
TweenHandle ShakePosition(GameObject& object, float duration, ShakeSettings settings) {
    auto [get, set] = LocalPosition(&object);
    return Targeted(object, Make<ShakeTween>(get, set, duration, settings, CosmeticRandom()));
}

TweenHandle ShakeScale(GameObject& object, float duration, ShakeSettings settings) {
    auto [get, set] = LocalScale(&object);
    return Targeted(object, Make<ShakeTween>(get, set, duration, settings, CosmeticRandom()));
}

TweenHandle PunchPosition(GameObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = LocalPosition(&object);
    return Targeted(object, Make<PunchTween>(get, set, punch, duration, vibrato, elasticity));
}

TweenHandle PunchScale(GameObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = LocalScale(&object);
    return Targeted(object, Make<PunchTween>(get, set, punch, duration, vibrato, elasticity));
}

// The waypoints are taken by value and moved into the tween, so the caller's list may change or go
// away afterwards.
TweenHandle Path(GameObject& object, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    auto [get, set] = WorldPosition(&object);
    return Targeted(object, Make<PathTween>(get, set, std::move(waypoints), duration, type, resolution));
}

TweenHandle LocalPath(GameObject& object, std::vector<Vec3> waypoints, float duration, PathType type,
                      int resolution) {
    auto [get, set] = LocalPosition(&object);
    return Targeted(object, Make<PathTween>(get, set, std::move(waypoints), duration, type, resolution));
}

}  // namespace Engine::Tweens
