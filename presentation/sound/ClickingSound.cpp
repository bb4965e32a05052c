/*
 * Adds a listener to the button on its own object at creation, so that a press requests the menu
 * click sound.
 */
#include "presentation/sound/ClickingSound.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "presentation/sound/Sound.h"

namespace Quenzal::Utils {

void ClickingSound::OnCreate() {
    Component::OnCreate();
    // The listener holds a Ref instead of this, so a press after the component is gone does
    // nothing.
    if (auto* button = Object().GetComponent<Engine::Button>())
        button->AddListener([self = Engine::Ref<ClickingSound>(this)] {
            if (auto* sound = self.Get()) sound->Play();
        });
}

void ClickingSound::Play() { Sound::Play(AudioEvent::MenuClick); }

}  // namespace Quenzal::Utils
