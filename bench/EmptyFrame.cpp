// Cost of one frame of the engine loop with 1,000 and 10,000 objects, each
// with one component whose per-frame step does nothing, beside a plain
// reference: the same objects' empty virtual steps called from a vector,
// twice (the frame's regular and late steps). The frame's growth with the
// objects is the ratio at 10,000 beside the one at 1,000. The same objects
// with a component without per-frame steps (a sprite's) cost the frame
// nothing: it calls only what has work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/EmptyStep.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class Idle : public Engine::Component {
protected:
    void OnUpdate() override {}
};

void EmptyFrame(benchmark::State& state) {
    Engine::Debug::SetOutputEnabled(false);
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("Object " + std::to_string(i))->AddComponent<Idle>();
    runtime.RunFrame(1.0 / 60);  // the first frame runs every OnBegin
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
}
BENCHMARK(EmptyFrame)->Arg(1000)->Arg(10000);

// Objects whose components have no per-frame step, some of them inactive
// and never begun.
void EmptyFrameWithoutSteps(benchmark::State& state) {
    Engine::Debug::SetOutputEnabled(false);
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) {
        auto object = Engine::GameObject::Create("Object " + std::to_string(i));
        object->AddComponent<Engine::SpriteRenderer>();
        if (i % 10 == 0) object->SetActive(false);
    }
    runtime.RunFrame(1.0 / 60);
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
}
BENCHMARK(EmptyFrameWithoutSteps)->Arg(1000)->Arg(10000);

// The same objects nested ten deep, so an activity check that climbed the
// tree would pay for it.
void EmptyFrameNested(benchmark::State& state) {
    Engine::Debug::SetOutputEnabled(false);
    Engine::Runtime runtime;
    for (int chain = 0; chain < 100; ++chain) {
        Engine::GameObject* parent = nullptr;
        for (int depth = 0; depth < 10; ++depth) {
            auto object = Engine::GameObject::Create("Object", parent);
            object->AddComponent<Idle>();
            parent = object.get();
        }
    }
    runtime.RunFrame(1.0 / 60);
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
}
BENCHMARK(EmptyFrameNested);

void ReferenceVirtualSteps(benchmark::State& state) {
    std::vector<std::unique_ptr<Bench::EmptyStep>> steps;
    for (int i = 0; i < state.range(0); ++i) steps.push_back(std::make_unique<Bench::EmptyStep>());
    for (auto _ : state) {
        for (const auto& step : steps) step->Update();
        for (const auto& step : steps) step->LateUpdate();
    }
}
BENCHMARK(ReferenceVirtualSteps)->Arg(1000)->Arg(10000);

}  // namespace
