// Cost of stepping running tweens: 1,000 move tweens stepped for one frame,
// beside a plain loop doing the same interpolation (the same easing, the
// same lerp, the same position writes) over the same objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Lerp.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace {

// Both benchmarks move the same number of fresh objects from their starting position to (5, 3, 0)
// and back, one frame step per iteration. One leaves the movement to a TweenManager, the other
// computes it from its own elapsed time. The shared constants keep object count and step length
// equal, so their item rates can be compared.
constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60;

std::vector<std::shared_ptr<Engine::GameObject>> MakeObjects() {
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    for (int i = 0; i < kTweens; ++i) objects.push_back(Engine::GameObject::Create("Item"));
    return objects;
}

void BM_StepMoveTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    auto objects = MakeObjects();
    Engine::TweenManager tweens;
    for (auto& object : objects) {
        Engine::GameObject* o = object.get();
        // The callbacks hold a raw pointer: objects owns the targets and, being declared before
        // the manager, outlives it.
        auto tween = std::make_shared<Engine::ValueTween<Engine::Vec3>>(
            [o] { return o->LocalPosition(); }, [o](Engine::Vec3 v) { o->SetLocalPosition(v); },
            Engine::Vec3{5, 3, 0}, 1.0f);
        // Endless loops keep every tween running however many iterations the benchmark chooses.
        tween->SetTarget(*o).SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
        tweens.Add(tween, 0);
    }
    std::int64_t frame = 1;
    for (auto _ : state) tweens.Step(kFrame, kFrame, frame++);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StepMoveTweens);

void BM_PlainInterpolationLoop(benchmark::State& state) {
    Engine::Runtime runtime;
    auto objects = MakeObjects();
    struct Move {
        Engine::GameObject* object;
        Engine::Vec3 from, to;
        double elapsed;
    };
    std::vector<Move> moves;
    for (auto& object : objects) moves.push_back({object.get(), object->LocalPosition(), {5, 3, 0}, 0});
    for (auto _ : state) {
        for (Move& m : moves) {
            m.elapsed += kFrame;
            // A leg lasts one second, so the whole part counts finished legs and odd legs run
            // backwards: 1.25 s gives loop 1 and f = 0.25, turned into 0.75.
            double loop = std::floor(m.elapsed);
            double f = m.elapsed - loop;
            if (static_cast<long>(loop) % 2 == 1) f = 1 - f;
            m.object->SetLocalPosition(Engine::Lerp(m.from, m.to, Engine::Evaluate(Engine::Ease::Default, static_cast<float>(f))));
        }
        // Makes the compiler treat the position writes as observed, so they cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainInterpolationLoop);

}  // namespace
