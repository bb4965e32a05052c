/*
 * Wires a button to a bubble that starts hidden. A click goes through OnElementClick(), which
 * calls Show() or Hide() according to shown_. Show() also works on the set of instances shared by
 * all tooltips, emptying it before this bubble becomes active.
 */
#include "presentation/ui/Tooltip.h"

#include "core/logging/Log.h"
#include "platform/tween/TransformTweens.h"
#include "state/locale/LocaleController.h"

namespace Quenzal::Common::UI {

// Copies the template's settings only; shown_, parent_ and tween_ start afresh, and OnCreate()
// finds the copy's own parent.
Tooltip::Tooltip(const Tooltip& other)
    : InstancesHolder(other),
      Element(other.Element),
      TextLabel(other.TextLabel),
      TextId(other.TextId),
      TextFormat(other.TextFormat) {}

void Tooltip::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(Element, TextLabel);
}

void Tooltip::OnCreate() {
    if (!TextLabel) Utils::Log::TraceError(Utils::LogTag::UI, "Tooltip: Wrong description!");
    if (auto* element = Element.Get()) {
        // The listener holds a reference instead of a bare pointer, so a click that finds no
        // tooltip does nothing.
        Engine::Ref<Tooltip> self(this);
        element->AddListener([self] {
            if (auto* tooltip = self.Get()) tooltip->OnElementClick();
        });
    }
    parent_ = Object().Parent();
    Hide();
}

void Tooltip::OnElementClick() {
    // The parent is tested because the tooltip's own object is inactive while hidden.
    auto* parent = parent_.Get();
    if (!parent || !parent->ActiveInHierarchy()) return;
    if (shown_)
        Hide();
    else
        Show();
}

void Tooltip::Hide() {
    Object().SetActive(false);
    shown_ = false;
}

void Tooltip::Show() {
    // Ends the earlier shake first, so that two do not work on the same scale.
    if (tween_) tween_->Kill(true);
    tween_ = Engine::Tweens::ShakeScale(Object(), 0.4f,
                                        {.strength = {0.2f, 0.2f, 0.2f}, .vibrato = 10, .randomness = 90, .fadeOut = true});
    // Hiding deactivates a bubble, which takes it out of the set.
    while (!Instances().empty()) (*Instances().begin())->Hide();
    // Translating at each showing picks up a language changed since the last one.
    UpdateText();
    Object().SetActive(true);
    shown_ = true;
}

void Tooltip::UpdateText() {
    auto* label = TextLabel.Get();
    auto* locale = State::LocaleController::Instance();
    if (!label || !locale) return;
    label->SetText(TextFormat.empty() ? locale->Trans(TextId) : locale->TransFormat(TextId, TextFormat));
}

}  // namespace Quenzal::Common::UI
