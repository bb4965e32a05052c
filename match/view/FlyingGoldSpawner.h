#pragma once
#include <functional>
#include <string>

#include "match/view/IFlyingGold.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// Sends one coin from a point of the board to the gold counter on the
// level's screen, with a small "+1" where it starts: after a won level each
// final powerup that goes off pays its coin this way. It only shows; the
// gold itself is credited by the level's end.
class FlyingGoldSpawner final : public Engine::Component, public IFlyingGold {
public:
    // The coin's picture and the "+1"'s offset from the start (UI units).
    std::string GoldSprite = "ui/gold_coin";
    Engine::Vec3 PlusOneOffset{};
    // How far the coin bursts out before it turns to the counter.
    float RadiusMultiplier = 0.5f;

    // How the coin and the "+1" play, in seconds.
    static constexpr float AppearDuration = 0.2f;
    static constexpr float FlyDuration = 0.8f;
    static constexpr float DisappearDuration = 0.15f;
    static constexpr float PlusOneDuration = 0.8f;

    // Points come from `board`'s coordinates; coins fly under `parent` (a
    // screen canvas) to what `target` gives (the gold counter, once it
    // exists; no coin flies without it).
    void Configure(Engine::GameObject& board, Engine::GameObject& parent, std::function<Engine::GameObject*()> target);

    // With a delay above 0 the coin leaves that many seconds later, else at once.
    void SpawnFlyingGold(Engine::Vec2 from, float delay) override;

private:
    Engine::Routine SpawnAfter(Engine::Vec2 from, float delay);
    void Spawn(Engine::Vec2 from);
    // A point of the board in screen pixels, where the screen canvas has it.
    Engine::Vec3 ScreenOf(Engine::Vec2 boardPoint) const;
    void ShowPlusOne(Engine::GameObject& parent, Engine::Vec3 at);

    Engine::Ref<Engine::GameObject> board_, parent_;
    std::function<Engine::GameObject*()> target_;
};

}  // namespace Velmoran::Game::Match
