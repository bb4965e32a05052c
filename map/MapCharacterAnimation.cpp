#include "map/MapCharacterAnimation.h"

#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

void MapCharacterAnimation::OnCreate() { skeletonAnimation_ = Object().GetComponent<Engine::SkeletonAnimation>(); }

void MapCharacterAnimation::OnPointerClick(const Engine::PointerEventData&) {
    auto* skeleton = skeletonAnimation_.Get();
    if (!skeleton) return;
    const Engine::TrackEntryHandle entry = skeleton->SetAnimation(0, clickAnimation, false);
    // The entry the tap starts holds the one listener: a later tap replaces the entry.
    Engine::Ref<Engine::SkeletonAnimation> self = skeleton;
    entry->onComplete = [self, idle = idleAnimation](Engine::TrackEntry&) {
        if (auto* s = self.Get()) s->SetAnimation(0, idle, true);
    };
}

}  // namespace Velmoran::Game::Map
