/*
 * Plays a coin's flight from a board point to a UI target, together with a rising label at the
 * start. Configure must come first, as it supplies the board, the parent and the target getter.
 * SpawnFlyingGold goes to Spawn directly or through the waiting routine; Spawn converts the point
 * with ScreenOf, builds the coin's tweens and calls ShowPlusOne. Both objects are given a timed
 * destruction when made, so nothing has to track them afterwards.
 */
#include "match/view/FlyingGoldSpawner.h"

#include <utility>
#include <vector>

#include "match/view/ViewUi.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/AnimHelper.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Vec2 kCoinSize{90, 90};
constexpr Engine::Color kPlusOneColor{0.95f, 0.62f, 0.0f, 1};
constexpr float kPlusOneRise = 70;

}  // namespace

void FlyingGoldSpawner::Configure(Engine::GameObject& board, Engine::GameObject& parent,
                                  std::function<Engine::GameObject*()> target) {
    board_ = &board;
    parent_ = &parent;
    target_ = std::move(target);
}

// A delay of 0 or less spawns within this call, without starting a routine.
void FlyingGoldSpawner::SpawnFlyingGold(Engine::Vec2 from, float delay) {
    if (delay > 0) StartRoutine(SpawnAfter(from, delay));
    else Spawn(from);
}

Engine::Routine FlyingGoldSpawner::SpawnAfter(Engine::Vec2 from, float delay) {
    co_await Engine::WaitForSeconds{delay};
    Spawn(from);
}

Engine::Vec3 FlyingGoldSpawner::ScreenOf(Engine::Vec2 boardPoint) const {
    const Engine::Vec3 world = board_->TransformPoint({boardPoint.x, boardPoint.y, 0});
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the start falls back to the screen origin.
    if (camera == nullptr) return {};
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

// The coin pops up, bursts out to a random side, turns to the counter and
// fades as it lands; the radii follow the canvas's scale as the level's
// other flying rewards do.
void FlyingGoldSpawner::Spawn(Engine::Vec2 from) {
    Engine::GameObject* parent = parent_.Get();
    // The target is asked for at the moment of spawning, after any delay, so it may come into
    // being while the coin waits.
    Engine::GameObject* target = target_ ? target_() : nullptr;
    if (parent == nullptr || target == nullptr || !board_) return;
    const Engine::Vec3 start = ScreenOf(from);
    auto& coin = ViewUi::Image(*parent, "FlyingGold", GoldSprite, kCoinSize, {});
    Engine::GameObject& object = coin.Object();
    object.SetPosition(start);
    object.SetLocalScale({0, 0, 1});
    // With the default multiplier and a canvas scale of 1 this is 0.25, which gives GoldPath the
    // radii 12.5 and 50.
    const float radius = RadiusMultiplier * 0.5f * parent->LossyScale().x;
    std::vector<Engine::Vec3> path =
        Tovask::Helpers::AnimHelper::GoldPath(start, target->Position(), 50 * radius, 200 * radius);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(object);
    sequence->Append(Engine::Tweens::Scale(object, 1.0f, AppearDuration));
    sequence->Append(Engine::Tweens::Path(object, std::move(path), FlyDuration, Engine::PathType::CatmullRom));
    // Inserted, not appended, so the fade overlaps the end of the flight: it starts at 0.2 + 0.8 -
    // 0.15 = 0.85 s and ends at 1 s, just as the coin lands.
    sequence->Insert(AppearDuration + FlyDuration - DisappearDuration, Engine::Tweens::Fade(coin, 0, DisappearDuration));
    // Once it has faded, a frame after it lands.
    Engine::Destroy(object, AppearDuration + FlyDuration + 0.05f);
    ShowPlusOne(*parent, start + PlusOneOffset);
}

void FlyingGoldSpawner::ShowPlusOne(Engine::GameObject& parent, Engine::Vec3 at) {
    auto& label = ViewUi::Label(parent, "PlusOneGold", "+1", {160, 90}, {}, 64, kPlusOneColor);
    Engine::GameObject& object = label.Object();
    object.SetPosition(at);
    Engine::Tweens::Move(object, at + Engine::Vec3{0, kPlusOneRise * parent.LossyScale().y, 0}, PlusOneDuration);
    // The label stays opaque for the first 0.4 s of its rise and fades over the other 0.4 s, so it
    // is invisible by the time it is destroyed.
    Engine::Tweens::Fade(label, 0, PlusOneDuration / 2)->SetDelay(PlusOneDuration / 2);
    Engine::Destroy(object, PlusOneDuration);
}

}  // namespace Velmoran::Game::Match
