/*
 * Sends a spark from a board cell to an object on the screen canvas and reports its landing
 * through a callback. Configure sets the objects involved and has to come before StartFx, which
 * calls Fly at once or through a waiting routine. Fly brings both ends into world space, moves the
 * sprite between them at a constant average speed and schedules its removal.
 */
#include "match/view/PowerupToDialFxSpawner.h"

#include <utility>

#include "match/view/ViewSprites.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kSparkSize = 0.35f;

}  // namespace

void PowerupToDialFxSpawner::Configure(Engine::GameObject& board, const Field& field, Engine::GameObject& world,
                                       Engine::GameObject& flyTarget) {
    board_ = &board;
    // The field is not copied, so it has to stay alive for as long as sparks may start.
    field_ = &field;
    world_ = &world;
    target_ = &flyTarget;
}

void PowerupToDialFxSpawner::StartFx(PositionInfo pos, float delay, std::function<void()> onTouch) {
    // With a delay of zero or less the spark is already in the scene when StartFx returns.
    if (delay > 0) StartRoutine(FlyAfter(pos, delay, std::move(onTouch)));
    else Fly(pos, std::move(onTouch));
}

Engine::Routine PowerupToDialFxSpawner::FlyAfter(PositionInfo pos, float delay, std::function<void()> onTouch) {
    co_await Engine::WaitForSeconds{delay};
    // The objects are looked up in Fly, after the wait, so a board that went away during the delay
    // simply means no spark.
    Fly(pos, std::move(onTouch));
}

float PowerupToDialFxSpawner::FlightTime(Engine::Vec3 from, Engine::Vec3 to) const {
    const Engine::Vec2 d{to.x - from.x, to.y - from.y};
    // Six units at 3 units per second take 2 s. A speed of zero or less gives 0 instead of a
    // division by zero, and depth does not count.
    return UnitsPerSec > 0 ? d.Length() / UnitsPerSec : 0;
}

// The target sits on the screen canvas, whose world is screen pixels: the
// main camera finds the point of the board's plane under it.
Engine::Vec3 PowerupToDialFxSpawner::TargetWorldPos() const {
    const Engine::GameObject* target = target_.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a target or a main camera the spark heads for the world's origin.
    if (target == nullptr || camera == nullptr) return {};
    const Engine::Vec3 screen = target->Position();
    // The z passed in is the distance from the camera: a camera at z = -10 gives 10, which reaches
    // the plane z = 0.
    const Engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->Object().Position().z});
    return {world.x, world.y, 0};
}

void PowerupToDialFxSpawner::Fly(PositionInfo pos, std::function<void()> onTouch) {
    Engine::GameObject* board = board_.Get();
    Engine::GameObject* world = world_.Get();
    // This return skips onTouch as well, so a caller must not rely on the callback always coming.
    if (board == nullptr || world == nullptr || field_ == nullptr) return;
    const Engine::Vec2 cell = field_->GetCellWorldPos(pos);
    // The cell's position is local to the board, while the spark hangs under `world` and is placed
    // in world coordinates.
    Engine::Vec3 from = board->TransformPoint({cell.x, cell.y, 0});
    from.z = 0;
    const Engine::Vec3 to = TargetWorldPos();
    auto& spark = AddSprite(*world, "DialSpark", FlyToDialFx, {kSparkSize, kSparkSize}, {}, BoardOrder::Flying);
    Engine::GameObject& object = spark.Object();
    object.SetPosition(from);
    const float time = FlightTime(from, to);
    // The tween owns the callback from here on and runs it on arrival; an empty one is skipped.
    Engine::Tweens::Move(object, to, time)->SetEase(FlyEase).OnComplete([onTouch = std::move(onTouch)] {
        if (onTouch) onTouch();
    });
    // The spark stays on the target for FinalHold after landing, so its removal comes later than
    // onTouch.
    Engine::Destroy(object, time + FinalHold);
}

}  // namespace Velmoran::Game::Match
