/*
 * Shows a slider's value through the fill of an image and the position of a handle.
 */
#include "windows/widgets/DrawBarFromItsSlider.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Map::UI {

void DrawBarFromItsSlider(AnimatedProgressBar& bar) {
    auto* slider = bar.fillImage.Get();
    if (slider == nullptr) return;
    Engine::Ref<Engine::Image> fill(slider->Object().GetComponent<Engine::Image>());
    Engine::Ref<Engine::Image> handle(bar.handleImage);
    const auto* rect = slider->Object().GetComponent<Engine::RectTransform>();
    // Read once, at binding; without a rect the width is 0 and the handle stays at x = 0.
    const float width = rect ? rect->SizeDelta().x : 0;
    slider->AddListener([fill, handle, width](float value) {
        if (auto* image = fill.Get()) image->SetFillAmount(value);
        if (auto* image = handle.Get()) {
            auto* at = image->Object().GetComponent<Engine::RectTransform>();
            // At width 200, value 0.75 puts the handle at x = 50 and value 0 at -100.
            if (at) at->SetAnchoredPosition({(value - 0.5f) * width, at->AnchoredPosition().y});
        }
    });
}

}  // namespace Velmoran::Game::Map::UI
