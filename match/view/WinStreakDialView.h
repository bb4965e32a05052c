#pragma once
#include <functional>
#include <string>
#include <vector>

#include "match/view/PowerupToDialFxSpawner.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::Match {

// The win-streak dial on the level's screen: a ring filled by the steps
// the player's powerups have earned, sparks along the filled arc, the icon
// of the streak's tier, and in its place, while the streak is off, the
// pets' nest. It draws what it is told; the dial's rules decide.
class WinStreakDialView {
public:
    // The ring's material number that holds its fill.
    static constexpr const char* FillProperty = "_Fill";
    static constexpr float FillDuration = 0.5f;

    // Icons by tier number from 0.
    inline static const std::vector<std::string> IconSprites = {"dial/tier_0", "dial/tier_1", "dial/tier_2", "dial/tier_3"};

    // Under `canvas` (a screen canvas); `onTap` runs when the dial is tapped.
    WinStreakDialView(Engine::GameObject& canvas, std::function<void()> onTap);
    ~WinStreakDialView();
    WinStreakDialView(const WinStreakDialView&) = delete;
    WinStreakDialView& operator=(const WinStreakDialView&) = delete;

    void Show(bool dial, bool nest);
    // Logs an error and keeps the icon it has for a tier without one.
    void SetupIcon(int tier);
    // The ring at `amount` (0 to 1) at once, a running fill stopped.
    void SetupDial(float amount);
    // The ring fills to `amount` over half a second, its sparks replayed along the arc.
    void AnimateDial(float amount);
    // Sparks start from the cells of `field` under `board` and are made under `world`.
    void ConnectBoard(Engine::GameObject& board, const Field& field, Engine::GameObject& world);
    // A spark leaves the cell `delay` seconds from now; `onLanded` runs when
    // it arrives, unless the dial has gone by then.
    void FlySpark(State::Common::PositionInfo pos, float delay, std::function<void()> onLanded);

    Engine::GameObject* DialObject() const { return dial_.Get(); }
    Engine::GameObject* NestObject() const { return nest_.Get(); }
    Engine::Image* Ring() const { return ring_.Get(); }
    PowerupToDialFxSpawner* FlyToDial() const { return flyToDial_.Get(); }

private:
    void SetupParticles(float amount);
    void SetFill(float amount);

    Engine::Ref<Engine::GameObject> root_, dial_, nest_;
    Engine::Ref<Engine::Image> ring_, icon_;
    Engine::Ref<Engine::ParticleSystem> dialParticles_, secondaryParticles_;
    Engine::Ref<PowerupToDialFxSpawner> flyToDial_;
    Engine::SequenceHandle seq_;
};

}  // namespace Velmoran::Game::Match
