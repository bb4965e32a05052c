#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmoran {

// Writes the slider on its object into a label as a whole percentage ("46%").
class ProgressBar : public Engine::Component {
public:
    Engine::Ref<Engine::Label> progressValue;

protected:
    void OnCreate() override;

private:
    void Show(float value);

    Engine::Ref<Engine::Slider> sliderComponent_;
};

}  // namespace Velmoran
