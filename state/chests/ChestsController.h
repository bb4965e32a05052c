#pragma once
#include "state/StateController.h"
#include "state/chests/ChestState.h"
#include "state/defs/economy/ChestInfo.h"
#include "state/links/IEconomyHooks.h"

namespace Velmoran::State {

// The star chest (save key "chests"): every first win puts a star in; once
// it holds the stars the definition asks, the chest window gives one reward
// and takes those stars out. The first chests may give fixed rewards, later
// ones draw from a list. Every change fires StarsChest_CountChange and saves.
class ChestsController : public Quenzal::State::StateController<ChestsController>, public IStarsChest {
public:
    using StateController::StateController;

    // Reads the element, then recounts the chests of saves before 3.5.0.
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    static const State::ChestInfo& ChestInfo();
    int RecivedStars() const { return state_.ReceivedStars; }
    int StarsReq() const { return ChestInfo().ReqStars; }
    // Earned: a chest is defined (it asks for stars) and holds them.
    bool IsReadyToOpen() const { return StarsReq() > 0 && state_.ReceivedStars >= StarsReq(); }

    void AddReceivedStars(int value) override;
    // The opened chest's stars taken out, one more chest counted; false (and
    // logged, nothing changed) for a chest not earned. The chest window
    // grants the reward only when this holds.
    bool ApplyRecievedChest();
    // The forced reward of the next chest, else a drawn one.
    SingleRewardItemInfo GetNextReward() const;
    // The first forced reward with that index; false (and null) without one.
    static bool TryFindForcedReward(int rewardIndex, const SingleRewardItemInfo*& reward);
    // A uniform draw from the random rewards; one life when there are none.
    static SingleRewardItemInfo GetRandomReward();

    const Chests::ChestState& GetState() const { return state_; }

private:
    void Changed();

    Chests::ChestState state_;
};

}  // namespace Velmoran::State
