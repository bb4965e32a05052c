/*
 * Animates a number label by a coroutine. Init sets the starting number, StartIncAnimation either
 * launches Count or writes the value directly, and Count moves prevValue_ to the goal in steps
 * sized by StepFor, writing the label through Refresh.
 */
#include "windows/widgets/VisualIncText.h"

#include <cmath>
#include <cstdlib>

#include "core/utils/CompositeFormat.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::UI {

void VisualIncText::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(valueText); }

void VisualIncText::Init(int currentValue, float incDelay, const std::string& textFormat) {
    incDelay_ = incDelay;
    textFormat_ = textFormat;
    prevValue_ = currentValue;
    Refresh(currentValue);
}

void VisualIncText::StartIncAnimation(int currentValue) { StartIncAnimation(currentValue, incDelay_); }

void VisualIncText::StartIncAnimation(int currentValue, float delay) {
    // An unset label is looked up in Refresh, so without an earlier Init or refresh the first
    // value is written directly.
    const Engine::Label* label = valueText.Get();
    if (currentValue != prevValue_ && label != nullptr && label->Object().ActiveInHierarchy() && label->Enabled()) {
        StartRoutine(Count(currentValue, delay));
        return;
    }
    Refresh(currentValue);
}

int VisualIncText::StepFor(int change) {
    if (std::abs(change) <= TACTS) return change < 0 ? -1 : 1;
    // A change of 70 gives 70 / 30, rounded up to a step of 3.
    return static_cast<int>(std::ceil(static_cast<double>(change) / TACTS));
}

Engine::Routine VisualIncText::Count(int value, float delay) {
    // From here on targetValue_ holds the signed distance left, not the final number.
    targetValue_ = value - prevValue_;
    incStep_ = StepFor(targetValue_);
    co_await Engine::WaitForSeconds{incStep_ >= 1 ? delay : 0.0f};
    while (targetValue_ != 0) {
        if (incStep_ == 1) co_await Engine::WaitForSeconds{0.07f};
        else co_await Engine::NextFrame{};
        // The last step is cut to what remains: 70 in steps of 3 takes 23 full steps and then 1,
        // so the loop meets zero exactly.
        const int added = std::abs(targetValue_) < std::abs(incStep_) ? targetValue_ : incStep_;
        targetValue_ -= added;
        prevValue_ += added;
        Refresh(prevValue_);
    }
}

void VisualIncText::Refresh(int value) {
    if (!valueText) valueText = Object().GetComponent<Engine::Label>();
    auto* label = valueText.Get();
    if (label == nullptr) return;
    label->SetText(textFormat_.empty() ? std::to_string(value) : Quenzal::Utils::Format(textFormat_, value));
}

}  // namespace Velmoran::Game::UI
