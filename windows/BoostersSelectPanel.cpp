/*
 * Keeps a row of booster buttons in step with the player's stock and reads back which are chosen.
 * OnCreate turns the template's entries into a table of buttons by booster name, and configuring,
 * event handling and reading the choice all go through that table, so it has to be filled first.
 * Stock events are followed only while the panel is active; they rewrite counts and make no call
 * to change a check mark.
 */
#include "windows/BoostersSelectPanel.h"

#include <algorithm>
#include <stdexcept>

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/boosters/BoostersController.h"
#include "state/rewards/RewardController.h"
#include "state/rewards/RewardHold.h"
#include "windows/LevelBuyBoostersWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using State::BoosterName;

// The table btnByBoosterName_ is not remapped here because OnCreate fills it from these entries;
// by then they must point at the clone's own buttons, or clicks and counts would go to the
// template's.
void BoostersSelectPanel::RemapAfterClone(const Engine::CloneMap& map) {
    for (auto& entry : _boosterBtns) map.Remap(entry.Btn);
    map.Remap(tutorials);
}

void BoostersSelectPanel::OnCreate() {
    // The click handlers hold this reference and look the panel up at each click, so a button that
    // outlives the panel does nothing.
    Engine::Ref<BoostersSelectPanel> self(this);
    for (const auto& entry : _boosterBtns) {
        auto* button = entry.Btn.Get();
        if (!button) continue;
        const BoosterName name = entry.BoosterName;
        button->Clicked.push_back([self, name](UIChooseBoostBtn& clicked) {
            if (auto* panel = self.Get()) panel->OnBoosterClicked(name, clicked);
        });
        // The table keeps the order of first appearance: entries A, B, A give A, B, with A leading
        // to the third entry's button. GetChosenBoosters returns its names in that order.
        auto same = std::find_if(btnByBoosterName_.begin(), btnByBoosterName_.end(),
                                 [name](const auto& e) { return e.first == name; });
        if (same != btnByBoosterName_.end()) {
            same->second = button;
        } else {
            btnByBoosterName_.emplace_back(name, button);
        }
    }
}

// Changes made while the panel is inactive are not followed; ConfigueBoostButtons reads the whole
// stock again.
void BoostersSelectPanel::OnActivated() {
    boosterCountChange_ =
        EventManager::Subscribe<Tovask::Events::Booster_CountChange>(this, &BoostersSelectPanel::OnBoosterCountChange);
    heldRewardsRelease_ =
        EventManager::Subscribe<Tovask::Events::HeldRewards_Release>(this, &BoostersSelectPanel::OnHeldRewardsRelease);
}

void BoostersSelectPanel::OnDeactivated() {
    boosterCountChange_.Reset();
    heldRewardsRelease_.Reset();
}

UIChooseBoostBtn* BoostersSelectPanel::Button(BoosterName name) const {
    for (const auto& [key, button] : btnByBoosterName_)
        if (key == name) return button.Get();
    return nullptr;
}

void BoostersSelectPanel::ConfigueBoostButtons(const std::optional<std::vector<BoosterName>>& selectByDefault) {
    // The loop stops at the first lesson whose TryActivate succeeds, so one call begins at most
    // one lesson.
    for (const auto& tutorial : tutorials)
        if (auto* lesson = tutorial.Get(); lesson && lesson->TryActivate()) break;
    // BoostersController must exist before the panel is configured, as its instance is used
    // without a check.
    const auto& boosters = *State::BoostersController::Instance();
    for (const auto& [name, ref] : btnByBoosterName_) {
        auto* button = ref.Get();
        if (!button) continue;
        // A booster not yet opened shows a count of 0 and no unlimited time, whatever the
        // controller holds for it.
        const bool opened = boosters.IsBoosterOpened(name);
        const int count = opened ? boosters.GetBoosterCount(name) : 0;
        const bool unlimited = opened && boosters.IsUnlimitedBooster(name);
        const int minutes = unlimited ? boosters.GetUnlimitedMinutes(name) : 0;
        // An unset selectByDefault acts like an empty one: only unlimited boosters come checked.
        const bool checked =
            unlimited || (selectByDefault && std::find(selectByDefault->begin(), selectByDefault->end(), name) !=
                                                 selectByDefault->end());
        button->SetAvailable(opened);
        button->SetBoostersCount(ShownCount(name, count), unlimited, minutes);
        button->SetChecked(checked, unlimited);
    }
}

std::vector<BoosterName> BoostersSelectPanel::GetChosenBoosters() const {
    std::vector<BoosterName> chosen;
    for (const auto& [name, button] : btnByBoosterName_)
        if (button && button->IsChosen()) chosen.push_back(name);
    return chosen;
}

void BoostersSelectPanel::AbandonLessons() {
    for (const auto& tutorial : tutorials)
        if (auto* lesson = tutorial.Get()) lesson->Abandon();
}

// Any press first disables the lessons, then the stock decides between switching the check mark
// and opening the shop. The test uses the controller's own count, not ShownCount, so a booster
// already paid but still shown as missing can be chosen.
void BoostersSelectPanel::OnBoosterClicked(BoosterName name, UIChooseBoostBtn& button) {
    for (const auto& tutorial : tutorials)
        if (auto* lesson = tutorial.Get()) lesson->Disable();
    if (State::BoostersController::Instance()->GetBoosterCount(name) > 0) {
        button.SetChecked(!button.IsChosen(), false);
        return;
    }
    // The booster shop sells some; once bought the booster is chosen.
    Quenzal::Common::UI::WindowManager::ShowWindow<LevelBuyBoostersWindow>(
        [name, chosen = Engine::Ref<UIChooseBoostBtn>(&button)](LevelBuyBoostersWindow& window) {
            // The purchase may end after the button is gone, so the callback holds a reference and
            // checks it before setting the mark.
            window.Show(name, [chosen] {
                if (auto* pressed = chosen.Get()) pressed->SetChecked(true, false);
            });
        });
}

// The count comes from the event itself, while the minutes are asked of the controller, and only
// for an unlimited booster. Events for boosters without a button here are ignored.
void BoostersSelectPanel::OnBoosterCountChange(const Tovask::Events::Booster_CountChange& e) {
    auto* button = Button(e.BoosterName);
    if (!button) return;
    const int minutes = e.IsUnlimited ? State::BoostersController::Instance()->GetUnlimitedMinutes(e.BoosterName) : 0;
    button->SetBoostersCount(ShownCount(e.BoosterName, e.Count), e.IsUnlimited, minutes);
}

// A release can change what ShownCount gives although the stock stays the same, so the opened
// boosters' buttons are all written again.
void BoostersSelectPanel::OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release&) {
    const auto& boosters = *State::BoostersController::Instance();
    for (const auto& [name, ref] : btnByBoosterName_)
        if (auto* button = ref.Get(); button && boosters.IsBoosterOpened(name)) {
            const bool unlimited = boosters.IsUnlimitedBooster(name);
            button->SetBoostersCount(ShownCount(name, boosters.GetBoosterCount(name)), unlimited,
                                     unlimited ? boosters.GetUnlimitedMinutes(name) : 0);
        }
}

// Boosters paid but still flying to the window are not counted yet.
int BoostersSelectPanel::ShownCount(BoosterName name, int count) {
    try {
        return State::RewardHold::Shown(State::RewardController::GetRewardTypeByBoosterName(name), count);
    } catch (const std::invalid_argument&) {
        return count;  // no reward pays this booster
    }
}

}  // namespace Velmoran::Game::UI
