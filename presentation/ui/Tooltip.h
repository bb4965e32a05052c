#pragma once
#include <string>

#include "core/instances/InstancesHolder.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Quenzal::Common::UI {

// A localized hint bubble toggled by a button: a tap shows it with a short
// wobble, another tap hides it, and showing one closes every other bubble.
// The bubble is the tooltip's own object, shown by activating it.
class Tooltip : public Utils::InstancesHolder<Tooltip> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> Element;
    Engine::Ref<Engine::Label> TextLabel;
    std::string TextId;
    // When not empty, the single argument of the localized format.
    std::string TextFormat;

    Tooltip() = default;
    Tooltip(const Tooltip& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Tooltip>(*this); }
    void RemapAfterClone(const Engine::CloneMap& map) override;

    bool Shown() const { return shown_; }
    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    void OnElementClick();
    void UpdateText();

    bool shown_ = false;
    Engine::Ref<Engine::GameObject> parent_;
    Engine::TweenHandle tween_;
};

}  // namespace Quenzal::Common::UI
