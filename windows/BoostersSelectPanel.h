#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "common/BoosterName.h"
#include "windows/UIChooseBoostBtn.h"
#include "windows/tutorials/SelectPowerUpsTutorial.h"

namespace Velmoran::Game::UI {

// The start-level window's row of start-up boosters: which the player has,
// which are chosen for the level, and a booster out of stock offered for
// sale when pressed.
class BoostersSelectPanel : public Engine::ClonableComponent<BoostersSelectPanel> {
public:
    struct BoosterBtnData {
        State::BoosterName BoosterName;
        Engine::Ref<UIChooseBoostBtn> Btn;
    };

    // Set on the template.
    std::vector<BoosterBtnData> _boosterBtns;
    // Asked in order; the first that begins is the one shown.
    std::vector<Engine::Ref<Tutorial::SelectPowerUpsTutorial>> tutorials;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Begins the first booster lesson that may begin. Unlimited boosters
    // come checked and locked; of the others those in `selectByDefault` are
    // checked, whatever their stock.
    void ConfigueBoostButtons(const std::optional<std::vector<State::BoosterName>>& selectByDefault);
    // The chosen ones, in the order the buttons were registered.
    std::vector<State::BoosterName> GetChosenBoosters() const;
    // Its window hid: a lesson still showing ends unfinished, to begin again.
    void AbandonLessons();
    UIChooseBoostBtn* Button(State::BoosterName name) const;

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnBoosterClicked(State::BoosterName name, UIChooseBoostBtn& button);
    void OnBoosterCountChange(const Tovask::Events::Booster_CountChange& e);
    void OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release& e);
    static int ShownCount(State::BoosterName name, int count);

    // A later entry of a name replaces the earlier one in its place.
    std::vector<std::pair<State::BoosterName, Engine::Ref<UIChooseBoostBtn>>> btnByBoosterName_;
    Quenzal::Events::Subscription boosterCountChange_;
    Quenzal::Events::Subscription heldRewardsRelease_;
};

}  // namespace Velmoran::Game::UI
