#pragma once
#include <functional>
#include <vector>

#include "core/instances/InstancesHolder.h"
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "match/flow/ILevelMoves.h"
#include "match/flow/boosters/IBoosterButtonView.h"
#include "common/BoosterName.h"

namespace Velmoran::Game::Match {

// The button of one in-level booster on the level screen. It shows the
// player's stock (redrawn at its start and whenever any booster's count
// changes), and a tap, while the level takes input, arms the booster through
// `Clicked`, opens the shop for an empty stock, or warns of a booster not yet
// opened. It can pulse as a hint and be hidden while a booster is armed.
// Every enabled button can be found by its booster.
class BoosterButton : public Quenzal::Utils::InstancesHolder<BoosterButton> {
public:
    using Handler = std::function<void(BoosterButton&)>;

    // Before the button's start step; the view and the level outlive it.
    void Configure(State::BoosterName name, IBoosterButtonView& view, const ILevelMoves& level);
    State::BoosterName Name() const { return name_; }

    // A live button of that booster, or null.
    static BoosterButton* TryFind(State::BoosterName name);
    // Stops the pulse of every live button.
    static void HideAllHints();

    // Returns a token for Unsubscribe.
    int Subscribe(Handler handler);
    void Unsubscribe(int token);

    void Tap();
    void ShowHint();
    void HideHint();
    bool IsHinting() const { return hinting_; }
    void SetVisible(bool visible);
    bool IsVisible() const { return visible_; }
    void SetCounterVisible(bool visible);
    void RefreshState();
    const BoosterButtonLook& Look() const { return look_; }

    // The look of a booster's button from its state.
    static BoosterButtonLook LookOf(bool opened, int count, bool unlimited);

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    void OnBoostersChange(const Tovask::Events::Booster_CountChange&);

    State::BoosterName name_ = State::BoosterName::WITCH_HAT;
    IBoosterButtonView* view_ = nullptr;
    const ILevelMoves* level_ = nullptr;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextToken_ = 0;
    BoosterButtonLook look_;
    bool hinting_ = false;
    bool visible_ = true;
    Quenzal::Events::Subscription boostersChange_;
};

}  // namespace Velmoran::Game::Match
