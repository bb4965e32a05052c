/*
 * Advances the wheel's angle each frame and works out in advance when to brake so that it rests in
 * a given sector. StopRotation picks the braking rate and the degrees still to coast; Move spends
 * that coast, brakes, and either stops or rolls back off a peg through REVERSE. Draw then poses
 * the wheel and arrow from the result. OnCreate reads the collision band from the curves, so they
 * must be set before it runs.
 */
#include "windows/wheel/FortuneWheelSpinner.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::UI {

namespace {

constexpr float kHighlightSeconds = 0.25f;
// Degrees the arrow's glow takes to full strength.
constexpr float kGlowFullAngle = 30;
// The landing keeps this far inside the pegs' collision band.
constexpr float kLandingMargin = 1;

// fmod keeps the sign of its argument, so -30 stays -30 and is lifted to 330.
float Wrap360(float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void FortuneWheelSpinner::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(wheelTrfm, bulbsTrfm, arrowTrfm, arrowGlow, winSector, winParticles);
    map.Remap(flashes);
}

void FortuneWheelSpinner::OnCreate() {
    startCollisionAngle_ = collidedAngleByDeg.FirstTime();
    endCollisionAngle_ = collidedAngleByDeg.LastTime();
    arrowReleaseDuration_ = releasedAngleBySec.LastTime();
}

// From 170 to -170 the difference of -340 wraps to 20, the short way across the seam.
float FortuneWheelSpinner::DeltaAngle(float a, float b) {
    const float delta = Wrap360(b - a);
    return delta > 180 ? delta - 360 : delta;
}

void FortuneWheelSpinner::StartRotation() {
    state_ = SpinnerState::ROTATING;
    speed_ = rotatingDegBySec;
    slowdown_ = 0;
    coastLeft_ = 0;
    if (auto* highlight = winSector.Get()) highlight->SetAlpha(0);
    StopRoutine(bulbs_);
    bulbs_ = StartRoutine(CycleBulbs());
}

void FortuneWheelSpinner::StopRotation(int sector) {
    if (state_ != SpinnerState::ROTATING) return;
    state_ = SpinnerState::STOPPING;
    StopRoutine(bulbs_);
    pendingSlowdown_ = Engine::Random::Range(minSlowdownDegBySec2, maxSlowdownDegBySec2);
    const float braking = pendingSlowdown_ > 0 ? speed_ * speed_ / (2 * pendingSlowdown_) : 0;
    // At speed 120 and a rate of 12, braking takes 120 * 120 / 24 = 600 degrees. From angle 0 to a
    // landing at 100, 100 - 600 = -500 wraps to 220 of coasting, and 220 + 600 = 820 is two full
    // turns plus 100.
    coastLeft_ = Wrap360(LandingAngle(sector) - curAngle - braking);
    if (pendingSlowdown_ <= 0) pendingSlowdown_ = maxSlowdownDegBySec2;
}

// With 45-degree sectors and a band of -5 to 5, the arrow may land 6 to 39 degrees into the
// sector, so sector 2 gives 96 to 129. A band too wide to leave room falls back to the sector's
// middle.
float FortuneWheelSpinner::LandingAngle(int sector) const {
    const float w = SectorAngle();
    float low = std::max(endCollisionAngle_, 0.0f) + kLandingMargin;
    float high = w + std::min(startCollisionAngle_, 0.0f) - kLandingMargin;
    if (low >= high) low = high = w / 2;
    const int index = std::clamp(sector, 0, sectorsCount - 1);
    const float arrowAngle = static_cast<float>(index) * w + Engine::Random::Range(low, high);
    return clockwise ? arrowAngle : -arrowAngle;
}

int FortuneWheelSpinner::GetCurSectorIndex() const {
    const float a = clockwise ? curAngle : -curAngle;
    // Brings the angle into (0, 360]: 100 stays 100 and -10 becomes 350, which are sectors 2 and 7
    // of eight. The clamp keeps 360 itself in the last sector.
    const int index = static_cast<int>(std::floor((DeltaAngle(180, a) + 180) / SectorAngle()));
    return std::clamp(index, 0, sectorsCount - 1);
}

// Signed distance to the nearest sector border: with 45-degree sectors, 50 gives 5 and 40 gives
// -5.
float FortuneWheelSpinner::Overlap() const {
    const float w = SectorAngle();
    const float angle = DeltaAngle(0, curAngle);
    return angle - w * std::nearbyint(angle / w);
}

bool FortuneWheelSpinner::InCollision(float overlap) const {
    return startCollisionAngle_ <= overlap && overlap <= endCollisionAngle_;
}

bool FortuneWheelSpinner::HasArrowCollision() const { return InCollision(Overlap()); }

void FortuneWheelSpinner::OnUpdate() {
    Move(Engine::Time::DeltaTime());
    Draw();
}

// Turns at full speed until braking is due, then brakes for what is left of the frame.
void FortuneWheelSpinner::Coast(float& dt) {
    if (state_ != SpinnerState::STOPPING || coastLeft_ <= 0) return;
    const float full = speed_ * dt;
    if (full < coastLeft_) {
        curAngle = DeltaAngle(0, curAngle + full);
        coastLeft_ -= full;
        dt = 0;
        return;
    }
    curAngle = DeltaAngle(0, curAngle + coastLeft_);
    // With 3 degrees left at speed 120, a 0.1 s frame spends 0.025 s coasting and leaves 0.075 s
    // for Move to brake in.
    dt -= coastLeft_ / speed_;
    coastLeft_ = 0;
    slowdown_ = pendingSlowdown_;
}

void FortuneWheelSpinner::Move(float dt) {
    Coast(dt);
    // Uses the speed from before this frame's braking, so it must come ahead of the speed update.
    curAngle = DeltaAngle(0, curAngle + dt * speed_ - 0.5f * slowdown_ * dt * dt);
    speed_ -= dt * slowdown_;
    // In REVERSE the unchanged deceleration drives the speed below zero and the wheel rolls back.
    // Once clear of the peg, the flipped sign brakes that backward motion.
    if (state_ == SpinnerState::REVERSE && !HasArrowCollision()) {
        state_ = SpinnerState::STOPPING;
        slowdown_ = -slowdown_;
    }
    // Less than one frame's change of speed counts as rest, since stepping would seldom hit zero
    // exactly.
    if (state_ == SpinnerState::STOPPING && coastLeft_ <= 0 && std::abs(speed_) < std::abs(dt * slowdown_)) {
        if (HasArrowCollision())
            state_ = SpinnerState::REVERSE;
        else
            Stop();
    }
}

void FortuneWheelSpinner::Stop() {
    state_ = SpinnerState::STOPPED;
    speed_ = 0;
    slowdown_ = 0;
    const int index = GetCurSectorIndex();
    if (auto* highlight = winSector.Get()) {
        // The half sector centres the highlight: index 2 of eight adds 112.5 degrees to the
        // wheel's rotation.
        highlight->Object().SetLocalRotation(WheelRotation() + (static_cast<float>(index) + 0.5f) * SectorAngle());
        Engine::Tweens::Fade(*highlight, 1, kHighlightSeconds);
    }
    if (auto* particles = winParticles.Get()) particles->Play();
    // Called last, so a handler already finds the wheel STOPPED and can start it again.
    if (Stopped) Stopped();
}

float FortuneWheelSpinner::WheelRotation() const { return clockwise ? -curAngle : curAngle; }

void FortuneWheelSpinner::Draw() {
    for (auto* object : {wheelTrfm.Get(), bulbsTrfm.Get()})
        if (object) object->SetRotation(WheelRotation());
    const double now = Engine::Time::TimeSinceStart();
    float arrow = 0;
    if (const float overlap = Overlap(); InCollision(overlap)) {
        arrow = collidedAngleByDeg.Evaluate(overlap);
        // Refreshed on each frame inside the band, so the release curve counts from the moment the
        // peg was left.
        lastCollisionTime_ = now;
    } else if (slowdown_ >= 0) {
        const float t = static_cast<float>(now - lastCollisionTime_);
        arrow = t <= arrowReleaseDuration_ ? releasedAngleBySec.Evaluate(t) : 0;
    }
    if (!clockwise) arrow = -arrow;
    if (auto* glow = arrowGlow.Get()) glow->SetColor({1, 1, 1, std::abs(arrow / kGlowFullAngle)});
    if (auto* object = arrowTrfm.Get()) object->SetLocalRotation(arrow);
}

Engine::Routine FortuneWheelSpinner::CycleBulbs() {
    // Goes round the lamps until the routine is stopped; with no lamps it ends at once.
    for (std::size_t next = 0; !flashes.empty(); next = (next + 1) % flashes.size()) {
        if (auto* flash = flashes[next].Get()) flash->Play();
        co_await Engine::WaitForSeconds{period};
    }
}

}  // namespace Velmoran::Game::UI
