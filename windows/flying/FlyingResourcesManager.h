#pragma once
#include <functional>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "windows/flying/FlyingIcon.h"

namespace Tovask::Tools {

// Launches flying reward icons from a point to the heads-up display: coins
// burst out and fly to the gold counter, lives to the lives counter, other
// rewards to the map's start-level button. The targets are set by those
// widgets while they exist.
class FlyingResourcesManager {
public:
    // Reward types that fly somewhere other than the start-level button.
    static constexpr int LIVE = 103;
    static constexpr int CURRENCY = 104;
    static constexpr int UNLIMITED_LIVES = 105;
    static constexpr int UNLIMITED_LIVES_MINUTES = 106;

    inline static Engine::Ref<Engine::GameObject> CurrentGoldTarget;
    inline static Engine::Ref<Engine::GameObject> CurrentLiveTarget;
    // The map's start-level button, while it exists.
    inline static Engine::Ref<Engine::GameObject> CurrentBoostTarget;

    static Engine::GameObject* GetTargetTransform(int rewardType);
    // `coinsCount` coins from `startPosition` to the gold target (the world's
    // origin without one), all in this frame; each that lands runs `onLanded`.
    static void StartFlyGold(Engine::Vec3 startPosition, const Velmoran::Game::UI::FlyingIcon& flyingIcon, int coinsCount,
                             float radiusMultiplier, const std::function<void()>& onLanded = {});
    static Velmoran::Game::UI::FlyingIcon* SpawnFlyingGold(Engine::Vec3 start, Engine::Vec3 end, Engine::GameObject* parent,
                                                           const Velmoran::Game::UI::FlyingIcon& flyingIcon,
                                                           float radiusMultiplier, std::function<void()> onLanded = {});
    // One icon along an arc from one object to another.
    static Velmoran::Game::UI::FlyingIcon* StartFlyBonus(const Engine::GameObject& start, const Engine::GameObject& target,
                                                         const Velmoran::Game::UI::FlyingIcon& flyingIcon,
                                                         std::function<void()> onLanded = {});
};

}  // namespace Tovask::Tools
