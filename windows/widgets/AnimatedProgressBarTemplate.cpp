/*
 * Builds the fill, handle and text as children of the object and gives the bar component its
 * references to them.
 */
#include "windows/widgets/AnimatedProgressBarTemplate.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

Map::UI::AnimatedProgressBar& AddAnimatedProgressBar(Engine::GameObject& object, Engine::Vec2 size,
                                                     const std::string& handleSprite, float fontSize,
                                                     Engine::Color textColor) {
    auto& bar = object.AddComponent<Map::UI::AnimatedProgressBar>();
    auto& fill = Picture(object, "Fill", "ui/progress_fill", size, {});
    // Empty until Init sets a value.
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);  // the player cannot drag it
    bar.fillImage = &fill.Object().AddComponent<Engine::Slider>();
    // Starts at the left edge, where an empty fill ends: x is -200 for a bar 400 wide.
    bar.handleImage = &Picture(object, "Handle", handleSprite, {60, 60}, {-size.x / 2, 0});
    bar.progressText = &PlainText(object, "Count", size, {}, fontSize, textColor);
    return bar;
}

}  // namespace Velmoran::Game::UI
