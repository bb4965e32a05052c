#include "app/StarterBehaviour.h"

#include "events/EventManager.h"

namespace Velmoran {

using Quenzal::Events::EventManager;

void StarterBehaviour::OnCreate() {
    Engine::Component::OnCreate();
    EventManager::Subscribe<Tovask::Events::OnPostStart2>(this, &StarterBehaviour::OnPostStart2);
}

void StarterBehaviour::OnRemoved() {
    EventManager::Unsubscribe<Tovask::Events::OnPostStart2>(this, &StarterBehaviour::OnPostStart2);
    Engine::Component::OnRemoved();
}

void StarterBehaviour::OnPostStart2(const Tovask::Events::OnPostStart2& /*event*/) { PostStart(); }

}  // namespace Velmoran
