#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmoran::Game::Map::UI {

// A progress bar with its "count/total" label. An unfinished bar fills a
// little less than its share, so it never looks nearly full.
class AnimatedProgressBar : public Engine::ClonableComponent<AnimatedProgressBar> {
public:
    static constexpr float HANDLE_FROM = 0.05f;

    // Set on the template.
    Engine::Ref<Engine::Slider> fillImage;
    float incompleteAmountMultiplier = 0.9f;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::Image> handleImage;
    float duration = 0.4f;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Init(int count, int total, bool isAnimated);
    // Count over total, 1 for no total; below 1 shortened; within [0, 1].
    float FillFor(int count, int total) const;

protected:
    void OnRemoved() override;

private:
    Engine::TweenHandle fill_;
};

}  // namespace Velmoran::Game::Map::UI
