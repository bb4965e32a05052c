#pragma once
#include <functional>
#include <string>

#include "match/model/Field.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/tween/Ease.h"

namespace Velmoran::Game::Match {

// The spark that flies from a powerup's cell to the win-streak dial at an
// even speed; the dial fills its step when the spark arrives.
class PowerupToDialFxSpawner final : public Engine::Component {
public:
    using PositionInfo = State::Common::PositionInfo;

    std::string FlyToDialFx = "fx/dial_spark";
    float UnitsPerSec = 7.5f;  // world units
    float FinalHold = 0.1f;    // the spark stays this long after it arrives
    Engine::Ease FlyEase = Engine::Ease::OutSine;

    // Cells are the field's under `board`; sparks are made under `world` (an
    // object without a transform of its own) and fly to `flyTarget`, an
    // object of the level's screen canvas.
    void Configure(Engine::GameObject& board, const Field& field, Engine::GameObject& world,
                   Engine::GameObject& flyTarget);

    // The spark leaves `delay` seconds from now (at once for 0 or less);
    // `onTouch` runs when it arrives.
    void StartFx(PositionInfo pos, float delay, std::function<void()> onTouch);
    void StartFx(PositionInfo pos, std::function<void()> onTouch) { StartFx(pos, 0, std::move(onTouch)); }

    // Seconds a spark takes between two world points.
    float FlightTime(Engine::Vec3 from, Engine::Vec3 to) const;
    // Where the target is in the world the board is drawn in.
    Engine::Vec3 TargetWorldPos() const;

private:
    Engine::Routine FlyAfter(PositionInfo pos, float delay, std::function<void()> onTouch);
    void Fly(PositionInfo pos, std::function<void()> onTouch);

    Engine::Ref<Engine::GameObject> board_, world_, target_;
    const Field* field_ = nullptr;
};

}  // namespace Velmoran::Game::Match
