#pragma once
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"

namespace Velmoran::Game::Map::UI {

// The fade every map button shows and hides with: a hidden button takes no
// clicks and lets them through.
class MapButton : public Engine::Component {
public:
    static constexpr float SHOW_SECONDS = 0.15f;
    static constexpr float HIDE_SECONDS = 0.13f;

    void Show();
    void Hide(bool instante);

protected:
    void OnRemoved() override;

private:
    // The object's canvas group, added on first use.
    Engine::CanvasGroup& Group();
    void Fade(float alpha, float seconds);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::TweenHandle fade_;
};

}  // namespace Velmoran::Game::Map::UI
