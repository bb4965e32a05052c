#pragma once
#include <string>
#include <vector>

#include "map/ITaskHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Map {

// A zone of the map: fogged while locked, dead until its story task revives
// it, alive after. It shows the zone's saved state and plays its unlock and
// revive when the map's chain or its task comes to them.
class ZoneHolder : public Engine::ClonableComponent<ZoneHolder>, public ITaskHandler {
public:
    static constexpr float REVIVE_SECONDS = 1.0f;
    static constexpr float AFTER_REVIVE_SECONDS = 0.5f;
    static constexpr float BEFORE_UNLOCK_SECONDS = 0.25f;
    static constexpr float PATCHES_FADE_SECONDS = 1.0f;

    // Set in the scene: the pictures of the living zone and of the dead one.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> patchSprites;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> patchSpritesDead;

    // Binds the view to the zone and shows its state.
    void Init(const std::string& zoneId);
    bool IsBound() const { return !zoneId_.empty(); }
    const std::string& ZoneId() const { return zoneId_; }
    // The revive of a zone whose task is done, then the unlock of a zone
    // whose unlocking task is done.
    Engine::Routine UpdateProgress();
    void OnTaskComplete() override;
    // The living zone's pictures fade in from clear and the dead ones out.
    void FadeInPaches();

protected:
    void OnCreate() override;

private:
    void Trigger(const std::string& name);

    Engine::Ref<Engine::Animator> animatorController_;
    std::string zoneId_;
};

}  // namespace Velmoran::Game::Map
