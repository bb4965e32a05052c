/*
 * Sparks fly from one point to a set of targets and burst where they land. Draw gives each target
 * a random start and travel time; Play lays all rays out on one sequence whose times count from
 * the lamp's start. The pictures and the sequence hang on a single holder object, which is
 * destroyed shortly after the closing callbacks.
 */
#include "match/view/LampRays.h"

#include <algorithm>

#include "match/view/ViewSprites.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Vec2 kRaySize{0.22f, 0.22f}, kBoomSize{0.6f, 0.6f};
constexpr float kBoomGrowth = 1.4f;

Engine::Vec3 At(Engine::Vec2 p) { return {p.x, p.y, 0}; }

void Boom(Engine::GameObject& holder, Engine::Vec2 at, float duration) {
    auto& boom = AddSprite(holder, "LampBoom", "fx/lamp_boom_burst", kBoomSize, at, BoardOrder::Effect);
    // A boom gets what its ray leaves of the 1.5 s: leaving at 0.6 and travelling 0.4 gives 0.5 s.
    // The latest and slowest ray, 1.0 + 0.5, leaves about nothing, hence the floor.
    const float seconds = std::max(duration, 0.05f);
    Engine::Tweens::Scale(boom.Object(), kBoomGrowth, seconds);
    Engine::Tweens::Fade(boom, 0, seconds)->SetEase(Engine::Ease::InSine);
}

}  // namespace

std::vector<LampRays::Ray> LampRays::Draw(std::span<const Engine::Vec2> targets, Engine::RandomStream& random) {
    std::vector<Ray> rays;
    rays.reserve(targets.size());
    for (Engine::Vec2 target : targets) {
        const float at = random.Range(0.0f, 1.0f);
        rays.push_back({target, at, random.Range(TravelMin, TravelMax)});
    }
    return rays;
}

void LampRays::Play(Engine::GameObject& board, Engine::Vec2 from, const std::vector<Ray>& rays,
                    std::function<void(std::size_t)> ended) {
    // Everything of the rays goes with their holder, when the lamp ends.
    auto& holder = *Engine::GameObject::Create("LampRays", &board);
    // The extra 0.1 s lets the callbacks placed exactly at Duration run before their target goes.
    Engine::Destroy(holder, Duration + 0.1f);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(holder);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const Ray& ray = rays[i];
        auto& spark = AddSprite(holder, "LampRay", "fx/spark", kRaySize, from, BoardOrder::Effect + 1);
        // Hidden until its own start; otherwise every waiting spark would show at `from`.
        spark.SetEnabled(false);
        Engine::GameObject& object = spark.Object();
        Engine::Ref<Engine::SpriteRenderer> shown(&spark);
        sequence->InsertCallback(ray.at, [shown] {
            if (auto* sprite = shown.Get()) sprite->SetEnabled(true);
        });
        auto travel = Engine::Tweens::LocalMove(object, At(ray.target), ray.travel);
        travel->SetEase(Engine::Ease::Linear);
        sequence->Insert(ray.at, travel);
        Engine::Ref<Engine::GameObject> rayObject(&object);
        Engine::Ref<Engine::GameObject> host(&holder);
        // The ray is captured by value, because the caller's vector may be gone by the time it
        // lands.
        sequence->InsertCallback(ray.at + ray.travel, [rayObject, host, ray] {
            if (auto* landed = rayObject.Get()) Engine::Destroy(*landed);
            if (auto* on = host.Get()) Boom(*on, ray.target, ray.BoomDuration());
        });
        // Called at 1.5 s for each ray, not at its landing; with no rays `ended` is not called.
        sequence->InsertCallback(Duration, [ended, i] { ended(i); });
    }
}

}  // namespace Velmoran::Game::Match
