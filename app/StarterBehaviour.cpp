/*
 * Ties a component's PostStart to the starter's second post-start event. The subscription starts
 * at creation and is dropped on removal, so the event does not reach a removed component.
 */
#include "app/StarterBehaviour.h"

#include "events/EventManager.h"

namespace Velmoran {

using Quenzal::Events::EventManager;

void StarterBehaviour::OnCreate() {
    Engine::Component::OnCreate();
    postStart2_ = EventManager::Subscribe<Tovask::Events::OnPostStart2>(this, &StarterBehaviour::OnPostStart2);
}

void StarterBehaviour::OnRemoved() {
    postStart2_.Reset();
    Engine::Component::OnRemoved();
}

void StarterBehaviour::OnPostStart2(const Tovask::Events::OnPostStart2& /*event*/) { PostStart(); }

}  // namespace Velmoran
