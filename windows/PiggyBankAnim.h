#pragma once
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::UI {

// The piggy bank on the win window: the gold a level adds to the bank as
// coins flying into its pot one by one while the bank's total counts up;
// with a full bank the lid stays shut, the total stays and the coins bounce
// off the pot and fly past.
class PiggyBankAnim : public Engine::ClonableComponent<PiggyBankAnim> {
public:
    // Set on the template.
    std::vector<Engine::Ref<FlyingIcon>> Coins;      // in the order they fly, hidden until then
    std::vector<Engine::Ref<Engine::Image>> InitCoins;  // the resting coins, one per flying one
    Engine::Ref<Engine::Image> CoinsShade, CoinsBack;
    Engine::Ref<Engine::GameObject> cap;  // the lid
    Engine::Ref<Engine::CanvasGroup> plashka;  // the plate with the total
    Engine::Ref<Engine::Label> totalValue, rewardValue;
    Engine::Ref<Engine::GameObject> targetPot, targetMiss;
    float interval = 0.2f;  // seconds between two coins
    float prepause = 1;     // seconds before the first
    float startRadiusVarition = 1;
    float missRadiusVarition = 1;

    static constexpr float LID_ANGLE = 15;
    static constexpr float LID_SECONDS = 0.25f;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // The coins of `addGold` from the bank's previous to its current total;
    // returns at once.
    void Animate(int addGold);
    // The coins' routine, for waiting on its end.
    const Engine::RoutineHandle& Animation() const { return routine_; }

private:
    Engine::Routine CoinsFly(int addGold);
    std::vector<Engine::Vec3> CoinPath(const FlyingIcon& coin, Engine::Vec3 pot, Engine::Vec3 miss, bool full) const;

    Engine::RoutineHandle routine_;
};

}  // namespace Velmoran::Game::UI
