#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Color.h"

namespace Engine {

// A stand-in for a particle effect: it keeps its settings, records what it
// is told and times its life on game time. Played, it emits for its duration
// (forever when looping); its particles live on for their lifetime after the
// emission stops. When the last one is gone (or they are cleared) it stops
// and calls its stop callback. Play, stop and clear reach the particle
// systems of its children too unless told otherwise.
class ParticleSystem : public ClonableComponent<ParticleSystem> {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Burst {
        float time;
        int count;
    };
    // What an author sets; the stand-in keeps it for tests and the backend.
    struct Settings {
        float duration = 1;
        bool loop = false;
        float startLifetime = 1;
        float rateOverTime = 10;
        float rateOverDistance = 0;
        std::vector<Burst> bursts;
        float shapeArc = 360;
        float shapeScale = 1;
        Color startColor = Color::White();
        float startRotation = 0;
        float startFrame = 0;  // fraction of the texture sheet
        int sheetTilesX = 1, sheetTilesY = 1;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) : ClonableComponent(other), settings_(other.settings_) {}

    Settings& Configure() { return settings_; }
    const Settings& GetSettings() const { return settings_; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return alive_; }
    bool IsEmitting() const { return emitting_; }
    void SetStoppedCallback(std::function<void()> callback) { onStopped_ = std::move(callback); }
    // What it was told, in order ("Play", "Stop", "Clear").
    const std::vector<std::string>& Calls() const { return calls_; }

protected:
    void OnUpdate() override;

private:
    template <class Action>
    void ForTree(bool withChildren, Action action);
    void Die();

    Settings settings_;
    bool alive_ = false;
    bool emitting_ = false;
    double elapsed_ = 0;
    double dieAt_ = 0;  // once the emission has stopped
    std::function<void()> onStopped_;
    std::vector<std::string> calls_;
};

}  // namespace Engine
