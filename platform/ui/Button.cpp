/*
 * Turns primary pointer events into a pressed look and listener calls. Changes of the two flags
 * end in ShowState, which picks the tint from them.
 */
#include "platform/ui/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Engine {

// The pressed flag is left at its default, so a copy of a held button starts released.
Button::Button(const Button& other) : ClonableComponent(other), interactable_(other.interactable_) {}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ShowState();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Object()); }

void Button::Click() {
    if (!IsInteractable()) return;
    auto listeners = listeners_;  // a listener may add or remove listeners
    for (auto& listener : listeners) listener();
}

void Button::OnPointerDown(const PointerEventData& data) {
    if (data.IsPrimary() && IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData& data) {
    // Not gated by IsInteractable: a canvas group switched off during a press would otherwise
    // leave the button dark.
    if (data.IsPrimary()) SetPressed(false);
}

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.IsPrimary()) Click();
}

void Button::OnDeactivated() {
    SetPressed(false);
    ClonableComponent::OnDeactivated();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    ShowState();
}

void Button::ShowState() {
    auto* graphic = Object().GetComponent<Graphic>();
    if (graphic == nullptr) return;
    // Pressed wins over disabled, which is why SetInteractable clears the press first.
    graphic->SetTint(pressed_ ? kPressedTint : interactable_ ? Color::White() : kDisabledTint);
}

}  // namespace Engine
