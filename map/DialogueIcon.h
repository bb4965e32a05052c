#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Map {

// One side's portrait of the dialogue panel: the speaker full size and
// white with the speech bubble, a listener smaller and grey. A new face
// fades in over the one before; the same face only changes tint and size.
// Every face takes the size the scene gives the portrait.
class DialogueIcon : public Engine::ClonableComponent<DialogueIcon> {
public:
    static constexpr float CROSS_FADE_DURATION = 0.2f;
    static constexpr Engine::Vec3 scaleIn{0.85f, 0.85f, 0.85f};
    static constexpr Engine::Vec3 scaleOut{1, 1, 1};
    static constexpr Engine::Vec3 FLIP_VECTOR{-1, 1, 1};
    static constexpr Engine::Color innactiveCharacterColor{190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1};
    static constexpr Engine::Color activeCharacterColor{1, 1, 1, 1};

    // Set in the scene.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> crossFadeIcon;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::GameObject> titleImage;
    Engine::Ref<Engine::GameObject> dialogueBuble;

    void Set(const std::string& sprite, const std::string& nameTitle, bool mainSpeaker, bool flip);
    // Off forgets the face shown last, so the next one fades in from nothing.
    void Active(bool active);
    void CrossFade(const std::string& sprite, bool mainSpeaker, std::function<void()> onComplete);
    const std::string& PrevCharacter() const { return prevCharacter_; }

private:
    std::string prevCharacter_;
};

}  // namespace Velmoran::Game::Map
