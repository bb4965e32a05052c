#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// A number label that counts to a new value instead of jumping. A change of
// any size ends within 30 ticks after its delay: one tick a frame, or one
// every 0.07 s when it counts up one by one. Counting down starts at once.
class VisualIncText : public Engine::ClonableComponent<VisualIncText> {
public:
    static constexpr int TACTS = 30;

    // Set on the template, or found on the widget's own object at the first refresh.
    Engine::Ref<Engine::Label> valueText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Shows `currentValue` at once and counts from it from now on; `textFormat`
    // holds "{0}", or is empty for the plain number.
    void Init(int currentValue, float incDelay, const std::string& textFormat = {});
    // Counts from what is shown to `currentValue`; an inactive label shows it at once.
    void StartIncAnimation(int currentValue);
    // The same, counting up after `delay` in place of the label's own delay.
    void StartIncAnimation(int currentValue, float delay);
    int Shown() const { return prevValue_; }

private:
    Engine::Routine Count(int value, float delay);
    void Refresh(int value);
    static int StepFor(int change);

    int targetValue_ = 0;
    int incStep_ = 0;
    float incDelay_ = 0;
    int prevValue_ = 0;
    std::string textFormat_;
};

}  // namespace Velmoran::Game::UI
