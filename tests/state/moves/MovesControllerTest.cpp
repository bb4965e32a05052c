#include "state/moves/MovesController.h"

#include <gtest/gtest.h>

#include <vector>

#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "tests/state/MetaStateTest.h"

namespace MetaTesting {
namespace {

using Quenzal::Events::EventManager;
using Velmoran::State::MovesController;
using Kind = MovesController::PowerupKind;

class MovesControllerTest : public MetaStateTest {
protected:
    MovesControllerTest() {
        Start();
        EventManager::Fire(Tovask::Events::Level_Started{});
    }

    // The window's order on a purchase: the powerups first, then the next step.
    std::pair<int, std::optional<std::vector<Kind>>> Buy() {
        const int price = MovesController::GetCurMovesPrice();
        auto items = MovesController::GetCurItems();
        MovesController::AddMoves();
        return {price, items};
    }
};

TEST_F(MovesControllerTest, EachPurchaseOfAnAttemptCostsMoreAndBringsMorePowerupsUpToTheLastStep) {
    const auto first = Buy();
    EXPECT_EQ(first.first, 900);
    EXPECT_FALSE(first.second.has_value());  // no list at all, not an empty one
    const auto second = Buy();
    EXPECT_EQ(second.first, 1280);
    EXPECT_EQ(second.second, (std::vector<Kind>{Kind::BOMB, Kind::ROCKET_H}));
    for (int i = 0; i < 2; ++i) {
        const auto later = Buy();
        EXPECT_EQ(later.first, 2800);
        EXPECT_EQ(later.second, std::vector<Kind>{Kind::LAMP});
    }
    EXPECT_EQ(MovesController::GetShowCounter(), 2);
}

TEST_F(MovesControllerTest, TheNextAttemptStartsAgainAtTheFirstPriceAndARebuildKeepsTheStep) {
    Buy();
    Start();  // a rebuild of the game state during the level
    EXPECT_EQ(MovesController::GetCurMovesPrice(), 1280);

    EventManager::Fire(Tovask::Events::Level_Started{});
    EXPECT_EQ(MovesController::GetCurMovesPrice(), 900);
}

TEST_F(MovesControllerTest, AControllerThatWasResetNoLongerListensToLevelStarts) {
    Buy();
    state.reset();  // the old controller unsubscribed on its way out
    EventManager::Fire(Tovask::Events::Level_Started{});
    EXPECT_EQ(MovesController::GetShowCounter(), 1);
}

}  // namespace
}  // namespace MetaTesting
