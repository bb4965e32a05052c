#pragma once
#include <functional>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// The star chest's progress on the start-level window: stars collected out
// of those the chest needs, a fill that may pass full, and a ready effect.
class StarChestIconView : public Engine::ClonableComponent<StarChestIconView> {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> progress;  // its material's "_Fill"
    Engine::Ref<Engine::Label> counter;
    Engine::Ref<Engine::ParticleSystem> readyFX;
    // Raised by a tap on the icon.
    std::function<void(StarChestIconView&)> Clicked;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // Hidden when not active; otherwise follows the chest's stars.
    void Init(bool active);

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnCountChange(const Tovask::Events::StarsChest_CountChange&);
    void Refresh();

    Quenzal::Events::Subscription countChange_;
};

}  // namespace Velmoran::Game::UI
