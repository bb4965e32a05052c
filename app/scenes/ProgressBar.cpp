/*
 * Listens to the slider beside it and rewrites the label at each change it reports.
 */
#include "app/scenes/ProgressBar.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"

namespace Velmoran {

void ProgressBar::OnCreate() {
    sliderComponent_ = Object().GetComponent<Engine::Slider>();
    if (!sliderComponent_) return;
    sliderComponent_->SetValue(0);
    sliderComponent_->AddListener([self = Engine::Ref<ProgressBar>(this)](float value) {
        if (self) self->Show(value);
    });
}

void ProgressBar::Show(float value) {
    // Rounds to the nearest instead of cutting: 0.456 gives 45.6 and so 46%.
    if (progressValue) progressValue->SetText(std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

}  // namespace Velmoran
