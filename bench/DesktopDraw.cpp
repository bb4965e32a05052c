// One desktop frame of 2,000 sprites: cleared, every sprite drawn from its
// cached texture, shown. Needs a display: run it under tools/with-xvfb.sh.
// Each iteration is a whole frame, so its time is the frame time (60 fps
// leaves 16.7 ms; drawing must stay under 8 ms).
#include <benchmark/benchmark.h>

#include <array>

#include "platform/Debug.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FontBook.h"
#include "platform/desktop/SdlVideo.h"
#include "platform/desktop/SpriteAtlas.h"

namespace {

using namespace Engine::Desktop;

void DrawSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto video = SdlVideo::Open();
    const auto window = video ? DesktopWindow::Open("Velmoran benchmark") : nullptr;
    if (!window) return state.SkipWithError("no display: run under tools/with-xvfb.sh");
    FontBook fonts;
    SpriteAtlas atlas(window->Renderer(), fonts.At(22));
    constexpr std::array kNames{"apple", "agaric", "pumpkin", "blackberry", "raspberry", "bomb", "lamp", "cell_plate"};
    SDL_Renderer* renderer = window->Renderer();
    // The textures are made on the first frame, as in the game; the figure is for the frames after.
    for (const char* name : kNames) atlas.Get(name);
    SDL_RenderPresent(renderer);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            const SDL_FRect where{static_cast<float>(i * 37 % 990), static_cast<float>(i * 53 % 1830), 96, 96};
            const AtlasSprite sprite = *atlas.Get(kNames[i % kNames.size()]);
            SDL_SetTextureAlphaMod(sprite.texture, 255 - i % 64);
            SDL_RenderCopyF(renderer, sprite.texture, &sprite.source, &where);
        }
        SDL_RenderPresent(renderer);
    }
}
// 0 sprites: the cost of clearing and showing a frame alone.
BENCHMARK(DrawSprites)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
