/*
 * Places a warning label, sets its text and triggers its animation; OnBegin must have cached the
 * rectangle and its start position before Show can do anything.
 */
#include "presentation/ui/WarningMessage.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "state/ScenesController.h"

namespace Tovask::Helpers {

// Only the public references need moving over to the clone; rectTransform_ is looked up in
// OnBegin.
void WarningMessage::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(animatorController);
    map.Remap(warningText);
}

void WarningMessage::OnBegin() {
    ClonableComponent::OnBegin();
    rectTransform_ = Object().GetComponent<Engine::RectTransform>();
    if (auto* rect = rectTransform_.Get()) {
        startPosition_ = rect->AnchoredPosition();
        return;
    }
    Engine::Debug::LogError("rect transform is null on obj: " + Object().Name() +
                            ", scene name:" + Velmoran::State::ScenesController::CurSceneName());
}

void WarningMessage::Show(const std::string& text, Engine::Vec2 yPos, float animationSpeed) {
    auto* rect = rectTransform_.Get();
    if (!rect) return;
    auto* animator = animatorController.Get();
    if (animator) animator->SetSpeed(animationSpeed);
    // The pair (0, 0) is a marker, so a world height of 0 needs a nonzero x: {1, 0} gives the
    // position (0, 0, 0).
    if (yPos == Engine::Vec2{0, 0}) {
        rect->SetAnchoredPosition(startPosition_);
    } else {
        Object().SetPosition({0, yPos.y, 0});
    }
    if (auto* label = warningText.Get()) label->SetText(text);
    if (animator) animator->SetTrigger("show");
}

}  // namespace Tovask::Helpers
