#pragma once
#include <functional>
#include <memory>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "windows/IconsConfig.h"

namespace Velmoran::Game::UI {

// Today's daily task on the start-level window: the goal's icon, the
// progress as a count and a fill that never looks full before the task is
// reached, and a ready effect.
class DailyTaskIconView : public Engine::ClonableComponent<DailyTaskIconView> {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> progress;  // its material's "_Fill"
    float maxIncompleteFillAmount = 0.9f;
    Engine::Ref<Engine::Label> count;
    std::shared_ptr<const IconsConfig> sprites;  // by lower-case goal id
    Engine::Ref<Engine::ParticleSystem> readyFX;
    // Raised by a tap on the icon.
    std::function<void(DailyTaskIconView&)> Clicked;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // Hidden when not active or without a task today.
    void Init(bool active);
    // Count over total, 1 without a total; short of 1 at most the cap.
    float FillFor(int done, int total) const;

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnDailyTaskFinished(const Tovask::Events::DailyTaskFinished&);

    Quenzal::Events::Subscription dailyTaskFinished_;
};

}  // namespace Velmoran::Game::UI
