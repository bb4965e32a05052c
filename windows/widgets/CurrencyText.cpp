/*
 * Keeps a counting label in step with an amount that the subclass supplies and listens to.
 */
#include "windows/widgets/CurrencyText.h"

#include "platform/GameObject.h"

namespace Velmoran::Game::UI {

void CurrencyText::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(incText); }

void CurrencyText::Init(int currentValue, float incDelay, const std::string& stringFormat) {
    // A label set on the template comes first, then one already on the object; failing both, one
    // is added.
    if (!incText) {
        incText = Object().GetComponent<VisualIncText>();
        if (!incText) incText = &Object().AddComponent<VisualIncText>();
    }
    incText->Init(currentValue, incDelay, stringFormat);
    incText->StartIncAnimation(currentValue);
}

void CurrencyText::OnBegin() {
    // Before Listen, so that a change heard later finds a label to count on.
    Init(CurrentValue(), kIncDelay);
    Listen();
}

void CurrencyText::OnDeactivated() { Init(CurrentValue(), kIncDelay); }

void CurrencyText::OnRemoved() { StopListening(); }

void CurrencyText::CountTo(int value) {
    if (auto* text = incText.Get()) text->StartIncAnimation(value);
}

void CurrencyText::CountNow(int value) {
    if (auto* text = incText.Get()) text->StartIncAnimation(value, 0);
}

}  // namespace Velmoran::Game::UI
