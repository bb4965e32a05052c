// Cost of the frame's presentation queries: one UI raycast through 500
// canvas elements, and one draw-list build of 2,000 sprites.
#include <benchmark/benchmark.h>

#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Both benchmarks build their scene once, before the timing loop, and then repeat one query over
// it without changing anything, so every iteration does the same work. The queries receive no
// scene as an argument, which is why a Runtime is set up before the first object is created. It is
// also declared before the object handles and therefore outlives them.
void BM_UiRaycast500Elements(benchmark::State& state) {
    Engine::Runtime runtime;
    // Ten panels of fifty buttons each, spread over the screen.
    auto canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    for (int p = 0; p < 10; ++p) {
        auto panel = Engine::GameObject::Create("Panel", canvas.get());
        panel->AddComponent<Engine::RectTransform>().SetSizeDelta({1000, 1800});
        // Forty-nine items and the panel's own image below make the fifty elements of a panel.
        for (int i = 0; i < 49; ++i) {
            auto item = Engine::GameObject::Create("Item", panel.get());
            auto& rect = item->AddComponent<Engine::RectTransform>();
            rect.SetSizeDelta({90, 90});
            // A 7 by 7 grid with a step of 120: i = 0 gives (-360, -360), i = 24 gives (0, 0) and
            // i = 48 gives (360, 360).
            rect.SetAnchoredPosition({static_cast<float>(i % 7 * 120 - 360), static_cast<float>(i / 7 * 120 - 360)});
            item->AddComponent<Engine::Image>();
        }
        panel->AddComponent<Engine::Image>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(Engine::EventSystem::Raycast({540, 960}));
}
BENCHMARK(BM_UiRaycast500Elements)->Unit(benchmark::kMicrosecond);

void BM_DrawList2000Sprites(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Sprites::Register({"item", {60, 60}, 100});
    auto camera = Engine::GameObject::Create("Main Camera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>();
    auto board = Engine::GameObject::Create("Board");
    for (int i = 0; i < 2000; ++i) {
        auto item = Engine::GameObject::Create("Item", board.get());
        // Forty columns by fifty rows, from (-14, -17) for i = 0 to about (13.3, 17.3) for i =
        // 1999.
        item->SetLocalPosition({static_cast<float>(i % 40) * 0.7f - 14, static_cast<float>(i / 40) * 0.7f - 17, 0});
        auto& sprite = item->AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("item");
        // Neighbours get different orders, so creation order is not sorting order.
        sprite.SetSortingOrder(i % 3);
    }
    for (auto _ : state) benchmark::DoNotOptimize(Engine::BuildDrawList());
}
BENCHMARK(BM_DrawList2000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
