#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Slider.h"

namespace Velmoran::UI {

// A progress value that creeps while something loads without reporting its
// progress: quickly to 0.7, then at a twentieth of that speed, and once the
// load is finished on to 1. A scene's controls bind to StartLoad and
// FinishLoad; the slider on the same object shows the value.
class FakeProgress : public Engine::Component {
public:
    static constexpr float SLOWLY_LOADING_SPEED_MODIFIER = 20;
    static constexpr float SLOW_FROM = 0.7f;

    float Value() const { return value_; }
    void StartLoad() { StartRoutine(Load()); }
    void FinishLoad() { complete_ = true; }

protected:
    void OnCreate() override;

private:
    Engine::Routine Load();
    void SetValue(float value);

    Engine::Ref<Engine::Slider> slider_;
    float value_ = 0;
    bool complete_ = false;
};

}  // namespace Velmoran::UI
