#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Tovask::Helpers {

// A floating warning text played by its animator's "show" state, at its
// start position or at a given height.
class WarningMessage : public Engine::ClonableComponent<WarningMessage> {
public:
    Engine::Ref<Engine::Animator> animatorController;
    Engine::Ref<Engine::Label> warningText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // `yPos` (0, 0) shows it where it began; any other puts it at the world
    // position (0, yPos.y). Without a rectangle it shows nothing.
    void Show(const std::string& text, Engine::Vec2 yPos, float animationSpeed);

protected:
    void OnBegin() override;

private:
    Engine::Vec2 startPosition_{};
    Engine::Ref<Engine::RectTransform> rectTransform_;
};

}  // namespace Tovask::Helpers
