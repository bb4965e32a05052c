#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// The tasks window's episode bar: the current episode's picture and its
// share of stars, filled with a glow and a sparkle at the moving end from
// what the bar showed last (the next episode starts from empty), and a
// burst when it reaches the end. Once every episode is completed it shows
// the last one full.
class EpisodeProgressBar : public Engine::ClonableComponent<EpisodeProgressBar> {
public:
    struct EpisodeImageSettings {
        std::string IdKey;
        std::string SpriteValue;
    };

    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float FILL_START = 0.15f;
    static constexpr float FADE_OUT_SECONDS = 0.75f;
    static constexpr float GIFT_BEFORE_END = 0.2f;

    // Set on the template; the bar's material has the number "_Fill".
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::Image> episodeImage;
    Engine::Ref<Engine::Image> shineUnderlay, shineOverlay;
    Engine::Ref<Engine::ParticleSystem> limiter, giftParticles;
    std::vector<EpisodeImageSettings> episodesImageSettings;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Shows the current episode; when its share moved since the bar showed
    // it last, fills to it and calls `filled` at the end of the fill. False
    // (and `filled` never called) when the share did not move.
    bool InitView(std::function<void()> filled);
    // The share as the bar writes it: whole percent.
    static std::string PercentText(float progress);

protected:
    void OnRemoved() override;

private:
    bool TryShowAnimateProgress(float to, std::function<void()> filled);
    void ShowFill(float progress);
    void SetShine(bool active);
    void SetEpisodeImage();

    Engine::SequenceHandle sequence_;
};

}  // namespace Velmoran::Game::UI
