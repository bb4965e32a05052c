/*
 * Turns a count and a total into a fill and brings the slider there, at once or by a tween that
 * the next Init or the bar's removal kills.
 */
#include "windows/widgets/AnimatedProgressBar.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Map::UI {

void AnimatedProgressBar::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(fillImage, progressText, handleImage);
}

void AnimatedProgressBar::OnRemoved() {
    if (fill_) fill_->Kill();
}

float AnimatedProgressBar::FillFor(int count, int total) const {
    float fill = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 1.0f;
    // 9 of 10 gives 0.9 * 0.9 = 0.81, while 10 of 10 stays 1.
    if (fill < 1) fill *= incompleteAmountMultiplier;
    return std::clamp(fill, 0.0f, 1.0f);
}

void AnimatedProgressBar::Init(int count, int total, bool isAnimated) {
    if (auto* text = progressText.Get()) text->SetText(std::to_string(count) + "/" + std::to_string(total));
    const float fill = FillFor(count, total);
    // Otherwise the old tween would go on writing to the same slider.
    if (fill_) fill_->Kill();
    if (auto* slider = fillImage.Get()) {
        if (isAnimated) {
            Engine::Ref<Engine::Slider> bar(slider);
            // Starts from the slider's present value, so an interrupted animation goes on from
            // where it stood.
            fill_ = Engine::Tweens::To<float>([bar] { return bar ? bar->Value() : 0.0f; },
                                              [bar](float value) {
                                                  if (auto* s = bar.Get()) s->SetValue(value);
                                              },
                                              fill, duration);
            fill_->SetTarget(*slider);
        } else {
            slider->SetValue(fill);
        }
    }
    // Judged by the final fill, not the animated one: 1 of 20 gives 0.045 and hides the handle.
    if (auto* handle = handleImage.Get()) handle->Object().SetActive(fill > HANDLE_FROM);
}

}  // namespace Velmoran::Game::Map::UI
