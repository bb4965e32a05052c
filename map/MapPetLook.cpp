/*
 * Copies the skeleton's alpha to the picture each frame and lifts the picture while the skeleton
 * flies.
 */
#include "map/MapPetLook.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace Velmoran::Game::Map {

void MapPetLook::OnUpdate() {
    auto* bones = skeleton.Get();
    auto* sprite = picture.Get();
    if (!bones || !sprite) return;
    sprite->SetAlpha(bones->Alpha());
    const auto current = bones->Current(0);
    // The prefix covers both "flying" and "flying_idle".
    if (!current || !current->animation.starts_with("flying")) return;
    Engine::GameObject& object = sprite->Object();
    Engine::Vec3 at = object.LocalPosition();
    // Scaled by the frame's time: 0.02 s at 2.5 a second gives 0.05.
    at.y += RISE_PER_SECOND * Engine::Time::DeltaTime();
    object.SetLocalPosition(at);
}

}  // namespace Velmoran::Game::Map
