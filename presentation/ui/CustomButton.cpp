/*
 * Funnels clicks and presses, whichever matches the click type, into SendEvent, which runs the
 * base button's click at once or hands it to a delayed routine.
 */
#include "presentation/ui/CustomButton.h"

#include "platform/Ref.h"
#include "presentation/helpers/SceneStarter.h"
#include "presentation/sound/Sound.h"

namespace Tovask::Helpers {

// The routine handle is left out, so a copy made during a pending click starts idle.
CustomButton::CustomButton(const CustomButton& other)
    : ClonableComponent(other), eventDelay(other.eventDelay), clickType(other.clickType) {}

void CustomButton::OnPointerClick(const Engine::PointerEventData& data) {
    if (clickType == ClickType::ON_CLICK) SendEvent(data);
}

void CustomButton::OnPointerDown(const Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (clickType == ClickType::ON_DOWN) SendEvent(data);
}

void CustomButton::SendEvent(const Engine::PointerEventData& data) {
    if (clickRoutine_.IsRunning()) return;
    auto* starter = Quenzal::SceneStarter::Current();
    // Without a delay or a current starter the click runs immediately.
    if (eventDelay > 0 && starter) {
        clickRoutine_ = starter->StartRoutine(DelayedClick(data));
        Quenzal::Sound::Play(Quenzal::Utils::AudioEvent::MenuClick);
        return;
    }
    Button::OnPointerClick(data);
    Quenzal::Sound::Play(Quenzal::Utils::AudioEvent::MenuClick);
}

// Takes the event data by value: a reference could dangle once the routine is suspended.
Engine::Routine CustomButton::DelayedClick(Engine::PointerEventData data) {
    // The button may be destroyed during the wait, so it is looked up again afterwards.
    Engine::Ref<CustomButton> self(this);
    co_await Engine::WaitForSeconds{eventDelay};
    if (auto* button = self.Get()) button->Button::OnPointerClick(data);
}

}  // namespace Tovask::Helpers
