#pragma once
#include <functional>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Map::UI {

// The banner behind a granted reward: fireworks, a glow running along an
// arc over the reward's text while the text types itself in, and a fade
// when the reward is collected.
class RewardBackground : public Engine::ClonableComponent<RewardBackground> {
public:
    static constexpr float PAUSE_SECONDS = 0.05f;
    static constexpr float PUNCH_SECONDS = 1.5f;
    static constexpr float HIDE_SECONDS = 0.5f;

    // Set on the template.
    Engine::Ref<Engine::RectTransform> _rewardPivot;
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::ParticleSystem> _fireworks, _overtext;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _textHolder;
    float _delay = 0.5f;
    float _textAdditionalDelay = 0.2f;
    float _duration = 1;
    // In the banner's own space, where the glow starts and runs.
    std::vector<Engine::Vec3> _arcPath;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    Engine::RectTransform* RewardPivot() const { return _rewardPivot.Get(); }
    // A show already running is finished first.
    void Show();
    void Hide(std::function<void()> callback = {});
    void ResetSequence();

protected:
    void OnRemoved() override;

private:
    void Burst();

    Engine::SequenceHandle _sequence;
};

}  // namespace Velmoran::Game::Map::UI
