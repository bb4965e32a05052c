/*
 * Builds the level's banners hidden on one canvas, then shows and hides them with tweens. Build
 * has to run first, since it fills the references and timings the other methods work from; a
 * method whose banner is missing returns without effect. The delayed callbacks hold references and
 * check them, as a banner can go before its time is up.
 */
#include "match/view/LevelBanners.h"

#include <algorithm>

#include "match/view/ViewUi.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Match {

namespace {

// The banner is 1000 wide, so at this offset its nearer edge is still 800 from the canvas's
// middle.
constexpr float kOffScreen = 1300;
constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};

Engine::GameObject& Banner(Engine::GameObject& canvas, const std::string& name, Engine::Vec2 size, Engine::Vec2 at) {
    auto& banner = ViewUi::Image(canvas, name, "ui/banner_panel", size, at).Object();
    banner.SetActive(false);
    return banner;
}

}  // namespace

void LevelBanners::Build(Engine::GameObject& canvas, const std::vector<Goal>& goals, BannerTimings timing) {
    timing_ = timing;
    auto& startup = Banner(canvas, "LevelStartupAnim", {1000, 420}, {0, 0});
    ViewUi::LocalizedLabel(startup, "Title", "level/goals_title", {800, 90}, {0, 130}, 72, kText);
    // Goals stand 200 apart around the middle: three of them give -200, 0 and 200, a single one
    // gives 0. The size becomes a float before the subtraction, so an empty list does not wrap
    // around.
    const float left = -(static_cast<float>(goals.size()) - 1) * 100;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const float x = left + 200 * static_cast<float>(i);
        ViewUi::Image(startup, "Icon" + std::to_string(i), goals[i].icon, {150, 150}, {x, 0});
        ViewUi::Label(startup, "Count" + std::to_string(i), std::to_string(goals[i].count), {180, 70}, {x, -120}, 60,
                      kText);
    }
    startup_ = &startup;

    auto& noMoves = Banner(canvas, "NoMoveAnim", {900, 260}, {0, 0});
    ViewUi::LocalizedLabel(noMoves, "Text", "level/no_moves", {850, 120}, {0, 0}, 80, kText);
    noMoves_ = &noMoves;

    auto& final = ViewUi::Stretched(canvas, "FinalAnim");
    auto& dark = final.AddComponent<Engine::Image>();
    dark.SetColor({0, 0, 0, 0});
    // The shade covers the whole canvas and would otherwise catch the pointer meant for what lies
    // under it.
    dark.SetRaycastTarget(false);
    dark_ = &dark;
    auto& win = ViewUi::Image(final, "WinBanner", "ui/banner_panel", {1000, 340}, {0, 120}).Object();
    ViewUi::LocalizedLabel(win, "Text", "level/complete", {950, 140}, {0, 40}, 96, kText);
    winBanner_ = &win;
    tapToSkip_ = &ViewUi::LocalizedLabel(win, "TapToSkip", "level/tap_to_skip", {800, 70}, {0, -100}, 48, kText);
    final.SetActive(false);
    final_ = &final;
}

void LevelBanners::ShowStartup(float total) {
    auto* banner = startup_.Get();
    if (banner == nullptr) return;
    auto* rect = banner->GetComponent<Engine::RectTransform>();
    banner->SetActive(true);
    rect->SetAnchoredPosition({-kOffScreen, 0});
    // With the default timings a total of 4 s leaves 4 - 0.25 - 2 = 1.75 s of hold: in from 0.25
    // to 1.25, out from 3 to 4. A total below 2.25 s leaves no hold.
    const float hold = std::max(0.0f, total - timing_.slideIn - 2 * timing_.slide);
    Engine::Ref<Engine::GameObject> shown(banner);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(*banner);
    auto in = Engine::Tweens::AnchoredMove(*rect, {0, 0}, timing_.slide);
    in->SetEase(Engine::Ease::OutBack);
    auto out = Engine::Tweens::AnchoredMove(*rect, {kOffScreen, 0}, timing_.slide);
    out->SetEase(Engine::Ease::InBack);
    sequence->Insert(timing_.slideIn, in).Insert(timing_.slideIn + timing_.slide + hold, out);
    // Appended, so it runs after the slide out, the last thing on the sequence.
    sequence->AppendCallback([shown] {
        if (auto* object = shown.Get()) object->SetActive(false);
    });
}

void LevelBanners::SkipStartup() {
    auto* banner = startup_.Get();
    if (banner == nullptr) return;
    Engine::Tweens::Kill(*banner);
    // The sequence is tied to the object while its moves act on the rect, so both are stopped
    // before the banner is hidden.
    if (auto* rect = banner->GetComponent<Engine::RectTransform>()) Engine::Tweens::Kill(*rect);
    banner->SetActive(false);
}

void LevelBanners::ShowNoMoves(float hold) {
    auto* banner = noMoves_.Get();
    if (banner == nullptr) return;
    banner->SetActive(true);
    Engine::Ref<Engine::GameObject> shown(banner);
    Engine::Tweens::Delay(hold, [shown] {
        if (auto* object = shown.Get()) object->SetActive(false);
    });
}

void LevelBanners::ShowFinal(float inDuration) {
    auto* final = final_.Get();
    auto* dark = dark_.Get();
    if (final == nullptr || dark == nullptr) return;
    final->SetActive(true);
    // The message sits in the win banner and would appear with it; it waits for ShowTapToSkip.
    if (auto* tap = tapToSkip_.Get()) tap->Object().SetActive(false);
    dark->SetColor({0, 0, 0, 0});
    Engine::Tweens::Fade(*dark, timing_.darkAlpha, timing_.darkFade);
    Engine::Ref<Engine::Image> shade(dark);
    const float fade = timing_.darkFade;
    // Only the shade's own image fades back, so the win banner under the same object stays
    // visible.
    Engine::Tweens::Delay(inDuration, [shade, fade] {
        if (auto* image = shade.Get()) Engine::Tweens::Fade(*image, 0, fade);
    });
}

void LevelBanners::ShowTapToSkip() {
    auto* tap = tapToSkip_.Get();
    if (tap == nullptr) return;
    tap->Object().SetActive(true);
    // Starts from nothing on each call, so a repeated call fades in again.
    tap->SetAlpha(0);
    Engine::Tweens::Fade(*tap, 1, timing_.messageFade);
}

void LevelBanners::HideFinal() {
    if (auto* final = final_.Get()) final->SetActive(false);
}

}  // namespace Velmoran::Game::Match
