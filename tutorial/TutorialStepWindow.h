#pragma once
#include <functional>
#include <string>

#include "core/instances/InstancesHolder.h"
#include "platform/CanvasGroup.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Tutorial {

// One step's panel over the level: its text fades in when the step opens and
// out when it closes. While it opens it catches every touch for a moment, so
// a tap meant for the board before it does not pass through it; afterwards
// its group lets touches through as it did before.
class TutorialStepWindow : public Quenzal::Utils::InstancesHolder<TutorialStepWindow> {
public:
    static constexpr float FadeTime = 0.1f;

    // The panel's object also carries `group`; `text` is its message.
    void Configure(Engine::CanvasGroup& group, Engine::Label* text);

    // Opens after `delay` seconds; `callback` runs once the fade-in ends.
    void Show(float delay, std::function<void()> callback);
    // Fades out and deactivates the panel.
    void Close();
    bool IsOpened() const { return isOpened_; }
    std::string Text() const;

    // Some enabled panel is open: the level's start, hints and glints wait.
    static bool IsAnyOpened();

    float timeToSetDefaultBlocksRaycast = 0.5f;

private:
    Engine::Routine FadeIn(float delay, std::function<void()> callback);
    Engine::Routine FadeOut();
    Engine::Routine Fade(float from, float to);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::Ref<Engine::Label> text_;
    Engine::RoutineHandle fade_;
    bool defaultBlocksRaycast_ = false;
    bool isOpened_ = false;
};

}  // namespace Velmoran::Game::Tutorial
