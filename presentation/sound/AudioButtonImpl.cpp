/*
 * Makes a UI button toggle one settings switch, reached through the getter and setter given at
 * construction. A click runs OnButtonClick to flip the setting, then ChangeImage with the value
 * read back, so the picture follows the stored state.
 */
#include "presentation/sound/AudioButtonImpl.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/sound/Sound.h"

namespace Tovask::Tools {

void AudioButtonImpl::OnBegin() {
    Component::OnBegin();
    button = Object().GetComponent<Engine::Button>();
    // The listener holds a Ref, so a click after this component is gone does nothing.
    if (auto* live = button.Get())
        live->AddListener([self = Engine::Ref<AudioButtonImpl>(this)] {
            if (auto* audioButton = self.Get()) audioButton->OnClick();
        });
    ChangeImage(AudioEnabled());
}

bool AudioButtonImpl::AudioEnabled() const {
    const auto* settings = Settings::Instance();
    return settings && (settings->*get_)();
}

void AudioButtonImpl::SetAudioEnabled(bool enabled) {
    if (auto* settings = Settings::Instance()) (settings->*set_)(enabled);
}

void AudioButtonImpl::OnClick() {
    OnButtonClick();
    ChangeImage(AudioEnabled());
}

void AudioButtonImpl::OnButtonClick() {
    SetAudioEnabled(!AudioEnabled());
    // The state is read again, so a switch that could not be turned on stays silent.
    if (AudioEnabled()) Quenzal::Sound::Play(Quenzal::Utils::AudioEvent::MenuClick);
}

void AudioButtonImpl::ChangeImage(bool active) {
    auto* live = button.Get();
    if (auto* image = live ? live->Object().GetComponent<Engine::Image>() : nullptr)
        image->SetOverrideSprite(active ? enabledImage : disabledImage);
}

}  // namespace Tovask::Tools
