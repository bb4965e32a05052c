#pragma once
#include <functional>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "windows/wheel/KeyCurve.h"

namespace Velmoran::Game::UI {

enum class SpinnerState { IDLE = 0, ROTATING = 1, STOPPING = 2, REVERSE = 3, STOPPED = 4 };

// The turning part of the fortune wheels: a wheel of sectors with a peg
// between every two, under a fixed arrow that the pegs bend. It turns at
// full speed from StartRotation; StopRotation is told the sector already
// won, keeps turning at full speed until braking with a random deceleration
// of the allowed range brings the arrow to rest inside that sector, clear of
// the pegs, and then brakes. A wheel that would rest with a peg under the
// arrow rolls back off it. At rest the winning sector lights up and Stopped
// runs once. The angle is kept in (-180, 180]; every frame the motion
// advances, then the wheel, the lamps and the arrow are drawn.
class FortuneWheelSpinner : public Engine::ClonableComponent<FortuneWheelSpinner> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> wheelTrfm, bulbsTrfm, arrowTrfm;
    // The arrow's angle by the overlap with the nearest peg (degrees); its
    // first and last key times bound the collision band.
    KeyCurve collidedAngleByDeg;
    // The arrow's angle by the seconds since it left a peg.
    KeyCurve releasedAngleBySec;
    Engine::Ref<Engine::Image> arrowGlow;
    std::vector<Engine::Ref<Engine::ParticleSystem>> flashes;
    float period = 0.3f;
    Engine::Ref<Engine::CanvasGroup> winSector;
    Engine::Ref<Engine::ParticleSystem> winParticles;
    int sectorsCount = 8;
    bool clockwise = true;
    float rotatingDegBySec = 120;
    float minSlowdownDegBySec2 = 10;
    float maxSlowdownDegBySec2 = 15;
    float curAngle = 0;

    // Runs once each time the wheel comes to rest.
    std::function<void()> Stopped;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // From where the last spin stopped.
    void StartRotation();
    // Only while the wheel turns.
    void StopRotation(int sector);
    int GetCurSectorIndex() const;
    SpinnerState State() const { return state_; }
    float GetAngle() const { return curAngle; }
    bool HasArrowCollision() const;
    float SectorAngle() const { return 360.0f / static_cast<float>(sectorsCount); }

    // The shortest signed turn from a to b, in (-180, 180].
    static float DeltaAngle(float a, float b);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float Overlap() const;
    bool InCollision(float overlap) const;
    // The wheel's drawn rotation; sector i spans [i, i + 1] sector angles on it.
    float WheelRotation() const;
    // The angle inside the sector where the arrow is clear of both pegs.
    float LandingAngle(int sector) const;
    void Move(float dt);
    void Coast(float& dt);
    void Stop();
    void Draw();
    Engine::Routine CycleBulbs();

    SpinnerState state_ = SpinnerState::IDLE;
    float speed_ = 0;
    float slowdown_ = 0;
    // Braking starts once this many more degrees are turned at full speed.
    float coastLeft_ = 0;
    float pendingSlowdown_ = 0;
    double lastCollisionTime_ = 0;
    float startCollisionAngle_ = 0, endCollisionAngle_ = 0, arrowReleaseDuration_ = 0;
    Engine::RoutineHandle bulbs_;
};

}  // namespace Velmoran::Game::UI
