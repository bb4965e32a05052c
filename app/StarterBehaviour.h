#pragma once
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"

namespace Velmoran {

// Base of the scene components that initialise after the starter: every one
// present when its scene loads runs PostStart on the starter's first frame,
// after the starter's own post-start work. One created later never does.
class StarterBehaviour : public Engine::Component {
public:
    virtual void PostStart() = 0;

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnPostStart2(const Tovask::Events::OnPostStart2& event);

    Quenzal::Events::Subscription postStart2_;
};

}  // namespace Velmoran
