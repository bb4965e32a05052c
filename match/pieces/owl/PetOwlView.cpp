/*
 * Plays the owl's animations on a skeleton that serves as their clock, while a separate picture
 * shows a matching tint and motion. Set starts an animation and takes its pose at once; Queue only
 * adds to the track, and the late update notices when the track has moved on and takes the pose
 * then. Both paths end in TakePose, which records the animation's name, puts the picture back to
 * rest and applies the look found by name prefix. The skeleton and picture are held by references
 * that are checked before use, as either may be gone.
 */
#include "match/pieces/owl/PetOwlView.h"

#include <array>
#include <string_view>

#include "match/view/LevelLayers.h"
#include "match/view/ViewUi.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Velmoran::Game::Match {

namespace {

// Over the board, under the level's panels, banners and closing overlay.
constexpr int kCanvasOrder = LevelLayers::Widgets;
constexpr Engine::Vec2 kSize{260, 260};
constexpr Engine::Vec2 kAt{170, 230};  // from the screen's lower left corner

enum class Motion { None, Jump, Droop, Bounce, Shake, Tilt };

struct PoseLook {
    std::string_view prefix;  // of the animations' names
    Engine::Color tint;
    Motion motion;
};

// By the first prefix an animation's name starts with; the random idles
// are the plain owl.
constexpr std::array<PoseLook, 8> kPoses{{
    {"idle_happy_jump", {1.00f, 0.95f, 0.70f, 1}, Motion::Jump},
    {"idle_happy", {1.00f, 0.92f, 0.55f, 1}, Motion::None},
    {"idle_sad", {0.62f, 0.70f, 0.95f, 1}, Motion::Droop},
    {"ok_start", {0.75f, 1.00f, 0.70f, 1}, Motion::Bounce},
    {"ok_idle", {0.75f, 1.00f, 0.70f, 1}, Motion::None},
    {"fail_start", {0.62f, 0.62f, 0.66f, 1}, Motion::Shake},
    {"fail_idle", {0.62f, 0.62f, 0.66f, 1}, Motion::None},
    {"look_", {1, 1, 1, 1}, Motion::Tilt},
}};

// The first match wins, so a longer prefix must stand before a shorter one that it starts with:
// were "idle_happy" listed first, "idle_happy_jump" would lose its jump. "idle_2" matches no entry
// and gets the plain white look.
PoseLook LookOf(const std::string& animation) {
    for (const PoseLook& look : kPoses)
        if (animation.starts_with(look.prefix)) return look;
    return {"", Engine::Color::White(), Motion::None};
}

}  // namespace

PetOwlView& PetOwlView::Create(Engine::GameObject& scene) {
    auto& canvas = *Engine::GameObject::Create("PetOwlCanvas", &scene);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(kCanvasOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& owl = ViewUi::Rect(canvas, "PetOwl", kSize, kAt, {0, 0});
    auto& skeleton = owl.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetClipSet(ClipSet);
    // The picture is a child of the owl's object, so poses move, scale and turn it around a fixed
    // place and leave the owl's own position alone.
    auto& body = ViewUi::Image(owl, "Body", "owl/pet_owl", kSize, {0, 0});
    // The picture takes no taps, so it does not block what lies beneath it.
    body.SetRaycastTarget(false);
    auto& view = owl.AddComponent<PetOwlView>();
    view.skeleton_ = &skeleton;
    view.body_ = &body;
    return view;
}

std::string PetOwlView::AnimationName(OwlAnimation animation) {
    switch (animation.Clip) {
        // Indexes count from 0 and the names from 1: index 1 gives "idle_2".
        case OwlClip::Idle: return "idle_" + std::to_string(animation.IdleIndex + 1);
        case OwlClip::IdleSad: return "idle_sad";
        case OwlClip::IdleHappyJump: return "idle_happy_jump";
        case OwlClip::IdleHappy: return "idle_happy";
        case OwlClip::OkStart: return "ok_start";
        case OwlClip::OkIdle: return "ok_idle";
        case OwlClip::FailStart: return "fail_start";
        case OwlClip::FailIdle: return "fail_idle";
        case OwlClip::LookBagStart: return "look_bag_start";
        case OwlClip::LookBagIdle: return "look_bag_idle";
        case OwlClip::LookBowlerStart: return "look_bowler_start";
        case OwlClip::LookBowlerIdle: return "look_bowler_idle";
    }
    return {};
}

float PetOwlView::Length(OwlAnimation animation) const {
    const auto* skeleton = skeleton_.Get();
    // Without a skeleton the length is 0; a caller that waits for it then goes on after a frame.
    return skeleton ? skeleton->AnimationDuration(AnimationName(animation)) : 0.0f;
}

void PetOwlView::Set(OwlAnimation animation, bool loop) {
    auto* skeleton = skeleton_.Get();
    if (skeleton == nullptr) return;
    skeleton->SetAnimation(0, AnimationName(animation), loop);
    // Taken here and not left to the late update, which compares names only: setting the same
    // animation again must replay its motion.
    TakePose(AnimationName(animation));
}

void PetOwlView::Queue(OwlAnimation animation, bool loop, float delay) {
    if (auto* skeleton = skeleton_.Get()) skeleton->AddAnimation(0, AnimationName(animation), loop, delay);
}

// A queued animation shows its pose once the track has reached it.
void PetOwlView::OnLateUpdate() {
    const auto* skeleton = skeleton_.Get();
    const Engine::TrackEntryHandle current = skeleton ? skeleton->Current(0) : nullptr;
    if (current && current->animation != pose_) TakePose(current->animation);
}

void PetOwlView::TakePose(const std::string& animation) {
    // Recorded even when the picture is gone, so that the late update does not take the same pose
    // again each frame.
    pose_ = animation;
    auto* body = body_.Get();
    if (body == nullptr) return;
    const PoseLook look = LookOf(animation);
    Engine::GameObject& object = body->Object();
    // Running tweens end before the reset; one left alive would overwrite the rest position, scale
    // or rotation on its next step.
    Engine::Tweens::Kill(object, true);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
    object.SetLocalRotation(0);
    body->SetColor(look.tint);
    switch (look.motion) {
        case Motion::None: break;
        case Motion::Jump: Engine::Tweens::PunchPosition(object, {0, 80, 0}, 0.6f, 2, 0.5f); break;
        // A held pose and no tween: the 260 by 260 picture becomes about 270 wide and 229 high
        // until the next pose resets it.
        case Motion::Droop: object.SetLocalScale({1.04f, 0.88f, 1}); break;
        case Motion::Bounce: Engine::Tweens::PunchScale(object, {0.25f, 0.25f, 0}, 0.6f, 4); break;
        case Motion::Shake: Engine::Tweens::ShakePosition(object, 0.6f, {.strength = {25, 0, 0}}); break;
        // The tilt also stays after its 0.3 s, until the next pose turns the picture back.
        case Motion::Tilt: Engine::Tweens::LocalRotate(object, 18, 0.3f); break;
    }
}

}  // namespace Velmoran::Game::Match
