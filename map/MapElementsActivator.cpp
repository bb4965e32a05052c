/*
 * Keeps the map's buttons in step with the window on top and with the player's progress.
 * AddElement fills the list; PostStart then subscribes to the window events and hides the buttons
 * that are not ready. From there a change of the top window goes through ShownBehind to
 * DisableAll, and a disappearing window leads to TryActivateAll, which asks IsReady for each
 * element. An element added after PostStart misses the first hiding but takes part in the later
 * passes, since they walk the same list.
 */
#include "map/MapElementsActivator.h"

#include <algorithm>
#include <stdexcept>

#include "events/EventManager.h"
#include "presentation/windows/WindowController.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

namespace {

bool IsRewardWindow(Quenzal::Common::UI::WindowType type) {
    using enum Quenzal::Common::UI::WindowType;
    switch (type) {
        case FortuneWheelWindow:
        case MapSelectScrollWindow:
        case MapSelectChestWindow:
        case InapPurchasingWindow:
        case WitchCinema:
        case DailyBonusWindow:
        case DailyTaskWindow:
        case MapTasksWindow:
        case IntroduceBoosterWindow:
        case PiggyBankWindow:
        case UnlimitedLivesOfferWindow:
        case PremiumWheelWindow:
        case TrippleOfferWindow: return true;
        default: return false;
    }
}

}  // namespace

const std::vector<MapElementsActivator::Elements>& MapElementsActivator::ExcludeTopElements() {
    static const std::vector<Elements> elements{Elements::TOP_PANEL};
    return elements;
}

const std::vector<MapElementsActivator::Elements>& MapElementsActivator::ExcludeRewardTargets() {
    static const std::vector<Elements> elements{Elements::TOP_PANEL, Elements::PLAY_BUTTON};
    return elements;
}

// The result refers to a static list, so it stays valid after the call. A type in neither group
// gets the empty list, which makes DisableAll hide every button.
const std::vector<MapElementsActivator::Elements>& MapElementsActivator::ShownBehind(WindowType type) {
    static const std::vector<Elements> none;
    if (IsRewardWindow(type)) return ExcludeRewardTargets();
    if (type == WindowType::StartLevelWindow) return ExcludeTopElements();
    return none;
}

void MapElementsActivator::AddElement(Elements type, Engine::GameObject& element) {
    auto* button = element.GetComponent<UI::MapButton>();
    if (!button) throw std::runtime_error("there is no component on the button:" + element.Name());
    elements_.push_back({type, &element, button});
}

void MapElementsActivator::PostStart() {
    // The subscription doubles as the guard: a second call does not subscribe twice, but it does
    // hide the unready buttons again.
    if (!topWindowChange_) {
        topWindowChange_ = EventManager::Subscribe<Quenzal::Events::Window_TopWindowChange>(
            this, &MapElementsActivator::OnTopWindowChange);
        windowDisappear_ =
            EventManager::Subscribe<Quenzal::Events::Window_Disapper>(this, &MapElementsActivator::OnWindowDisappear);
    }
    for (auto& element : elements_)
        if (auto* button = element.MapButton.Get(); button && !IsReady(element.Type)) button->Hide(true);
}

void MapElementsActivator::OnRemoved() {
    topWindowChange_.Reset();
    windowDisappear_.Reset();
    StarterBehaviour::OnRemoved();
}

void MapElementsActivator::OnTopWindowChange(const Quenzal::Events::Window_TopWindowChange& e) {
    // An event without a window changes nothing here; bringing buttons back is left to
    // OnWindowDisappear.
    if (auto* window = e.Window.Get()) DisableAll(ShownBehind(window->Type), false);
}

void MapElementsActivator::OnWindowDisappear(const Quenzal::Events::Window_Disapper& e) {
    auto* window = e.Window.Get();
    if (window && window->Type != WindowType::PreLoadingWindow) TryActivateAll();
}

void MapElementsActivator::DisableAll(bool instant) { DisableAll({}, instant); }

void MapElementsActivator::DisableAll(const std::vector<Elements>& exclusive, bool instant) {
    for (auto& element : elements_) {
        auto* button = element.MapButton.Get();
        if (!button) continue;
        // Readiness is not asked: behind a StartLevelWindow the list holds TOP_PANEL alone, so
        // that button shows and PLAY_BUTTON hides.
        if (std::ranges::find(exclusive, element.Type) != exclusive.end()) button->Show();
        else button->Hide(instant);
    }
}

void MapElementsActivator::TryActivateAll() {
    for (auto& element : elements_)
        if (auto* button = element.MapButton.Get(); button && IsReady(element.Type)) button->Show();
}

bool MapElementsActivator::IsReady(Elements type) {
    const auto* rule = State::MapElementsController::GetConditionInfo(type);
    const auto* progress = State::ProgressController::Instance();
    // An element with no rule counts as ready, and so does every element while there is no
    // ProgressController.
    return !rule || !progress || progress->IsDoneOrEmpty(*rule);
}

}  // namespace Velmoran::Game::Map
