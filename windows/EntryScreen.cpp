/*
 * Builds the entry screen's canvas in code and returns the slider that drives its bar. The
 * slider's object gets no picture of its own: a listener copies the value to the fill image, so a
 * caller need only set the slider. The value label is handed to a ProgressBar on the same object.
 */
#include "windows/EntryScreen.h"

#include "app/scenes/ProgressBar.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

namespace {

// Below the consent panel, which opens over the screen's middle.
constexpr Engine::Vec2 kBarSize{760, 44}, kBarAt{0, -820};

}  // namespace

Engine::Slider& BuildEntryScreen() {
    auto& screen = *Engine::GameObject::Create("EntryScreen");
    Stretch(screen);
    screen.AddComponent<Engine::Canvas>();
    Picture(screen, "Track", "ui/plate_dark", kBarSize, kBarAt);
    auto& fill = Picture(screen, "Fill", "ui/progress_fill", kBarSize, kBarAt);
    fill.SetFillAmount(0);
    auto& bar = *Engine::GameObject::Create("ProgressBar", &screen);
    auto& slider = bar.AddComponent<Engine::Slider>();
    // The value goes in unscaled, so 0.5 fills half the bar. The Ref lets the listener skip an
    // image that is gone.
    slider.AddListener([shown = Engine::Ref<Engine::Image>(&fill)](float value) {
        if (auto* image = shown.Get()) image->SetFillAmount(value);
    });
    auto& progress = bar.AddComponent<ProgressBar>();
    progress.progressValue = &PlainText(screen, "Value", kBarSize, kBarAt, 34, Engine::Color::White());
    return slider;
}

}  // namespace Velmoran::Game::UI
