#pragma once
#include <optional>
#include <vector>

#include "events/Subscription.h"
#include "events/records/LevelEvents.h"
#include "common/PowerupKind.h"
#include "state/StateController.h"

namespace Velmoran::State {

// Prices the extra moves bought when a level runs out of moves (save key
// "moves_controller", which it leaves empty). Each purchase of one attempt
// costs more and brings more powerups, up to the last step; the next
// Level_Started brings the first step back. The step is kept for the whole
// process, so a rebuild of the game state during a level keeps it.
//
//   price = moves->GetCurMovesPrice();      // on a successful purchase:
//   auto powerups = moves->GetCurItems();   // first the step's powerups,
//   moves->AddMoves();                      // then the next step
class MovesController : public Quenzal::State::StateController<MovesController> {
public:
    using PowerupKind = Game::Match::PowerupKind;

    // Moves one purchase adds.
    static constexpr int BUY_MOVES_VALUE = 5;

    explicit MovesController(Quenzal::State::GameState& owner);
    void Reset() override;

    static int GetShowCounter() { return showCounter_; }
    // Hard currency; 0 (and an error line) for a step without a price.
    static int GetCurMovesPrice();
    // No list at all for the first step, which brings no powerup.
    static std::optional<std::vector<PowerupKind>> GetCurItems();
    // The next step, unless the last one is reached.
    static void AddMoves();

private:
    void ResetShowCounter(const Tovask::Events::Level_Started&);

    inline static int showCounter_ = 0;
    Quenzal::Events::Subscription levelStarted_;
};

}  // namespace Velmoran::State
