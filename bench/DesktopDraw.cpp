// One desktop frame of 2,000 sprites (canvas images of eight placeholder
// pictures, half of them faded) drawn by the desktop render port from the
// frame's draw list, and shown. The frames alternate between two lists, so
// each is drawn (the port skips a frame that shows what it already shows):
// with every sprite a pixel apart, the whole frame is drawn, every sprite
// from the atlas; with one sprite's alpha apart, only that sprite's part of
// the window is drawn and shown where the window keeps its picture. Needs a
// display: run it under tools/with-xvfb.sh. Each iteration is a whole frame,
// so its time is the frame time (60 fps leaves 16.7 ms; drawing must stay
// under 8 ms). With 0 sprites the window is exposed before each frame: the
// cost of clearing and showing a whole frame alone.
//
// Beside it, a shipped level resting in the window (see RestingLevelInWindow).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/DrawnLevel.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/desktop/DesktopRenderPort.h"
#include "platform/desktop/SdlVideo.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace Engine::Desktop;

// What tells the two frames of DrawSprites apart.
constexpr int kAllMoved = 0, kOneChanged = 1;

// The desktop port over a new window, or null without a display.
std::unique_ptr<DesktopRenderPort> OpenPort(const std::unique_ptr<SdlVideo>& video) {
    auto window = video ? DesktopWindow::Open("Velmoran benchmark") : nullptr;
    return window ? std::make_unique<DesktopRenderPort>(std::move(window)) : nullptr;
}

void DrawSprites(benchmark::State& state) {
    Engine::Debug::SetOutputEnabled(false);
    // The frame's own cost, not a wait for the display's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const auto video = SdlVideo::Open();
    auto port = OpenPort(video);
    if (!port) return state.SkipWithError("no display: run under tools/with-xvfb.sh");
    DesktopRenderPort& screen = *port;
    Engine::RuntimeOptions options;
    options.renderPort = std::move(port);
    Engine::Runtime runtime(std::move(options));

    auto canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    constexpr std::array kNames{"apple", "agaric", "pumpkin", "blackberry", "raspberry", "bomb", "lamp", "cell_plate"};
    for (int i = 0; i < state.range(0); ++i) {
        auto sprite = Engine::GameObject::Create("Sprite " + std::to_string(i), canvas.get());
        auto& rect = sprite->AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({96, 96});
        rect.SetAnchoredPosition({static_cast<float>(i * 37 % 990 - 495), static_cast<float>(i * 53 % 1830 - 915)});
        auto& image = sprite->AddComponent<Engine::Image>();
        image.SetSprite(kNames[i % kNames.size()]);
        image.SetAlpha(i % 2 ? 0.5f : 1);
    }
    // The first frame lays out the canvas and makes the pictures, as in the game; the figure is for the frames after.
    runtime.RunFrame(1.0 / 60);
    // The lists are built once: building them is the engine's own benchmark.
    const Engine::DrawList frame = Engine::BuildDrawList();
    std::vector<Engine::DrawItem> items = frame.Items();
    if (state.range(1) == kOneChanged && !items.empty()) items.back().color.a = 0.75f;
    if (state.range(1) == kAllMoved)
        for (Engine::DrawItem& item : items) {
            item.screenRect.x += 1;
            item.unturnedRect.x += 1;
            item.pivot.x += 1;
        }
    const std::array<Engine::DrawList, 2> frames{frame, Engine::DrawList(std::move(items))};
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    std::size_t shown = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            SDL_PushEvent(&exposed);
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
        screen.Render(frames[shown++ % 2], true);
    }
}
BENCHMARK(DrawSprites)
    ->Args({0, kAllMoved})
    ->Args({2000, kAllMoved})
    ->Args({2000, kOneChanged})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A shipped level in a window of the game's full size, paced at 60 frames
// a second as the game runs, each iteration one second of it: the share of
// a core the whole process takes (the renderer's threads included). With 0
// the board stands still (its items have breathed in, the direction wave has
// passed; a moment's input lock before each second holds off the hint and
// the glints); with 1 its hint shows, which plays until the next move.
void RestingLevelInWindow(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const auto video = SdlVideo::Open();
    auto port = OpenPort(video);
    if (!port) return state.SkipWithError("no display: run under tools/with-xvfb.sh");
    SDL_SetWindowSize(port->Window().Window(), DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight);
    Bench::DrawnLevel level(std::move(port));
    if (!level.Start(1)) return state.SkipWithError("the level did not start");
    const bool hinted = state.range(0) == 1;
    Engine::Time::SetTargetFrameRate(60);
    level.Runtime().RunFrames(60 * (hinted ? 8 : 3));
    using Clock = std::chrono::steady_clock;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        if (!hinted) Bench::DrawnLevel::RunningLevel()->LockInput(0.1f);
        const std::clock_t cpuBefore = std::clock();
        const auto wallBefore = Clock::now();
        level.Runtime().RunRealtime(60);
        cpu += static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(Clock::now() - wallBefore).count();
    }
    state.counters["core_share"] = cpu / wall;
}
BENCHMARK(RestingLevelInWindow)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
