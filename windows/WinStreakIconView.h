#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::UI {

// The owl and label of one win-streak tier; tier 0 is no tier.
struct WinStreakTierSet {
    std::string OwlSprite, LabelSprite;
};

// The win streak's tier on the start-level window. The first time it shows
// after the tier rose, the previous tier's art turns into the new one's.
class WinStreakIconView : public Engine::ClonableComponent<WinStreakIconView> {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> icon, icon_new, label, label_new;
    Engine::Ref<Engine::ParticleSystem> updateShine, labelShine;
    std::vector<WinStreakTierSet> WinStreakSettings;  // by tier
    // Raised by a tap on the icon.
    std::function<void(WinStreakIconView&)> Clicked;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // Hidden when not active; the tier-up plays once per rise.
    void Init(bool active);

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void Show(const WinStreakTierSet& set);
    void PlayTierUp(const WinStreakTierSet& from, const WinStreakTierSet& to);

    Engine::SequenceHandle sequence_;
};

}  // namespace Velmoran::Game::UI
