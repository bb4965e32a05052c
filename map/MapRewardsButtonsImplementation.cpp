/*
 * The shared part of a reward button on the map: its ready and timer looks, its clicks and its
 * state listeners. OnCreate subscribes to OnPostStart, and the first such event calls OnButtonInit
 * once. A click goes to OnButtonClick and then plays the menu sound. The feature switches the look
 * with SetButtons, feeds RefreshTimer with the time left and starts the animations, each of which
 * also sets the shine.
 */
#include "map/MapRewardsButtonsImplementation.h"

#include "events/EventManager.h"
#include "presentation/helpers/LocaleText.h"
#include "presentation/sound/Sound.h"
#include "state/locale/LocaleController.h"
#include "state/time/TimeController.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Events::EventManager;

void MapRewardsButtonsImplementation::RemapAfterClone(const Engine::CloneMap& map) {
    // Points a clone's references at the clone's own objects. A new scene reference needs a line
    // here too; rectTransform_ does not, as OnCreate looks it up.
    for (auto* ref : {&timerText, &readyText}) map.Remap(*ref);
    for (auto* ref : {&readyObject, &shineObject, &timerObject}) map.Remap(*ref);
    map.Remap(mainButton);
    map.Remap(anim);
}

void MapRewardsButtonsImplementation::OnCreate() {
    postStart_ =
        EventManager::Subscribe<Tovask::Events::OnPostStart>(this, &MapRewardsButtonsImplementation::InitButton);
    rectTransform_ = Object().GetComponent<Engine::RectTransform>();
}

void MapRewardsButtonsImplementation::OnRemoved() {
    postStart_.Reset();
}

void MapRewardsButtonsImplementation::OnBegin() {
    if (auto* button = mainButton.Get()) {
        Engine::Ref<MapRewardsButtonsImplementation> self(this);
        button->AddListener([self] {
            if (auto* feature = self.Get()) feature->OnClick();
        });
    }
    RememberStartPosition();
}

void MapRewardsButtonsImplementation::RememberStartPosition() {
    // Looked up again in case OnCreate found none. The position read here is the base for
    // AddOffsetPos.
    if (!rectTransform_) rectTransform_ = Object().GetComponent<Engine::RectTransform>();
    if (auto* rect = rectTransform_.Get()) {
        const Engine::Vec2 at = rect->AnchoredPosition();
        startAnchoredPosition_ = {at.x, at.y, 0};
    }
}

void MapRewardsButtonsImplementation::InitButton(const Tovask::Events::OnPostStart&) {
    OnButtonInit();
    // Dropped after the first event, so a later OnPostStart does not initialise the button again.
    postStart_.Reset();
}

void MapRewardsButtonsImplementation::OnClick() {
    OnButtonClick();
    Quenzal::Sound::Play(Quenzal::Sound::AudioEvent::MenuClick);
}

int MapRewardsButtonsImplementation::AddButtonChangeStateListener(StateListener listener) {
    stateListeners_.emplace_back(nextListenerId_, std::move(listener));
    // The count goes up only after its value is returned, so the caller gets the same id that was
    // stored with the listener.
    return nextListenerId_++;
}

void MapRewardsButtonsImplementation::RemoveButtonChangeStateListener(int id) {
    std::erase_if(stateListeners_, [id](const auto& entry) { return entry.first == id; });
}

void MapRewardsButtonsImplementation::AddOffsetPos(Engine::Vec3 pos) {
    // Counted from the remembered start, not from the current place, so offsets do not add up:
    // with a start x of 100, an offset of 20 and then one of 30 leave the button at 130. The z is
    // ignored.
    if (auto* rect = rectTransform_.Get())
        rect->SetAnchoredPosition({startAnchoredPosition_.x + pos.x, startAnchoredPosition_.y + pos.y});
}

bool MapRewardsButtonsImplementation::ButtonIsActive() const {
    const auto* button = mainButton.Get();
    return button && button->Object().ActiveInHierarchy() && button->Enabled();
}

void MapRewardsButtonsImplementation::ActiveButton(bool isActive) {
    if (auto* button = mainButton.Get()) button->Object().SetActive(isActive);
    // Copied so that a listener may remove itself while being told. They are told on each call,
    // even if the button was already in that state.
    const auto listeners = stateListeners_;
    for (const auto& [id, listener] : listeners) listener();
}

void MapRewardsButtonsImplementation::SetActiveButtonElements(bool isReady) {
    if (auto* ready = readyObject.Get()) ready->SetActive(isReady);
    // The opposite of the ready object, so one of the two shows at a time.
    if (auto* timer = timerObject.Get()) timer->SetActive(!isReady);
}

void MapRewardsButtonsImplementation::SetButtons(bool isReady, const std::string& locKey) {
    SetActiveButtonElements(isReady);
    // An empty key keeps the text as it was; the objects have been switched already.
    if (locKey.empty()) return;
    if (auto* text = readyText.Get())
        text->SetText(Quenzal::Common::ToUpperText(Quenzal::State::LocaleController::Instance()->Trans(locKey)));
}

// Sets both objects the same way, unlike SetActiveButtonElements: false hides the two, true shows
// the two.
void MapRewardsButtonsImplementation::DisableReadyButtonAndTimer(bool isActive) {
    if (auto* timer = timerObject.Get()) timer->SetActive(isActive);
    if (auto* ready = readyObject.Get()) ready->SetActive(isActive);
}

void MapRewardsButtonsImplementation::SetShine(bool active) {
    if (auto* shine = shineObject.Get()) shine->SetActive(active);
}

void MapRewardsButtonsImplementation::RefreshTimerText(const std::string& timeString) {
    // Forgets the remembered second, so that after a text set directly the next RefreshTimer
    // writes again even if the second is the same.
    shownSeconds_.reset();
    if (auto* text = timerText.Get()) text->SetText(timeString);
}

void MapRewardsButtonsImplementation::RefreshTimer(Quenzal::State::Common::TimeDelta left) {
    // Whole seconds: 5999 ms and 5000 ms both give 5, so the text is written once for that second
    // however often this is called.
    const std::int64_t seconds = left.MsLong() / 1000;
    const auto* time = Quenzal::State::TimeController::Instance();
    if (shownSeconds_ == seconds || time == nullptr) return;
    RefreshTimerText(time->ConvertTime(left));
    // Must come after RefreshTimerText, which clears it; set earlier, it would be lost and the
    // text rewritten on each call.
    shownSeconds_ = seconds;
}

void MapRewardsButtonsImplementation::SetTrigger(const char* trigger) {
    if (auto* animator = anim.Get()) animator->SetTrigger(trigger);
}

void MapRewardsButtonsImplementation::PlayReadyAnimation(bool shine) {
    SetTrigger("Ready");
    SetShine(shine);
}

// The button settles back from its ready look: its shine goes with it.
void MapRewardsButtonsImplementation::PlayActivateAnimation() {
    SetTrigger("Activate");
    SetShine(false);
}

void MapRewardsButtonsImplementation::PlayActivateInstant(bool shine) {
    SetTrigger("show_instant");
    SetShine(shine);
}

}  // namespace Velmoran::Game::Rewards
