#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Match {

struct BannerTimings {
    float slideIn = 0.25f, slide = 1.0f;  // the goals banner waits, then slides over `slide`
    float darkFade = 0.1f;                // the overlay's flash
    float darkAlpha = 1.0f;
    float messageFade = 0.5f;
};

// The level's banners over the board: the goals banner at the start, the
// "no moves" banner before a shuffle, and the won-level overlay (a dark
// flash over the board, the win banner and the tap-to-skip message).
class LevelBanners {
public:
    struct Goal {
        std::string icon;  // sprite
        int count = 0;
    };

    void Build(Engine::GameObject& canvas, const std::vector<Goal>& goals, BannerTimings timing = {});

    // Slides the goals banner in, holds it and slides it out within `total` seconds.
    void ShowStartup(float total);
    // The goals banner goes at once, its slides cut short.
    void SkipStartup();
    // Shows the "no moves" banner for `hold` seconds.
    void ShowNoMoves(float hold);
    // The overlay's flash starts and ends within `inDuration`; the win banner stays.
    void ShowFinal(float inDuration);
    void ShowTapToSkip();
    void HideFinal();

private:
    BannerTimings timing_;
    Engine::Ref<Engine::GameObject> startup_, noMoves_, final_, winBanner_;
    Engine::Ref<Engine::Image> dark_;
    Engine::Ref<Engine::Label> tapToSkip_;
};

}  // namespace Velmoran::Game::Match
