// Cost of one frame of the engine loop with 1,000 objects, each with one
// component whose per-frame step does nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace {

class Idle : public Engine::Component {
protected:
    void OnUpdate() override {}
};

void EmptyFrame(benchmark::State& state) {
    Engine::Debug::SetOutputEnabled(false);
    Engine::Runtime runtime;
    for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("Object " + std::to_string(i))->AddComponent<Idle>();
    runtime.RunFrame(1.0 / 60);  // the first frame runs every OnBegin
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
}
BENCHMARK(EmptyFrame);

}  // namespace
