/*
 * Takes the out-of-moves window through its purchase steps and checks the bonus picture in the
 * draw list itself, not merely the sprite set on the component. For each step BonusDrawn opens the
 * window, finds the drawn item that came from the bonus image's object and closes the window
 * again. The test then calls AddMoves to move on one step, so the expected sprites must stand in
 * step order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "platform/render/DrawList.h"
#include "state/moves/MovesController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/links/LevelWindows.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Engine::DrawItem;

// The out-of-moves window of a level just started, at each purchase step.
class LevelAddMovesBonusTest : public LevelWindowsTest {
protected:
    LevelAddMovesBonusTest() { Quenzal::Events::EventManager::Fire(Tovask::Events::Level_Started{}); }

    // What is drawn of the bonus picture in the opened window, or null.
    const DrawItem* BonusDrawn(Engine::DrawList& frame) {
        GameLevelWindows().ShowAddMoves(stats);
        // A second lets the window finish appearing before its drawing is captured.
        runtime().RunFor(1);
        auto* window = Current<LevelAddMovesWindow>();
        if (!window) return nullptr;
        frame = Engine::BuildDrawList();
        const Engine::GameObject* bonus = &window->addItemsImage->Object();
        const auto found = std::find_if(frame.Items().begin(), frame.Items().end(),
                                        [&](const DrawItem& item) { return item.source == bonus; });
        window->Controller()->Hide();
        // The closing window gets a second to go away, so that the next call does not find it
        // still current.
        runtime().RunFor(1);
        return found == frame.Items().end() ? nullptr : &*found;
    }

    Velmoran::State::LevelAttemptStats stats{"level_001_01", 1, 20};
};

TEST_F(LevelAddMovesBonusTest, TheFirstStepShowsNoBonusPictureAndTheLaterOnesTheirPowerupsInTheirOwnShape) {
    const std::string expected[] = {"", "boosters/bomb_and_rocket_h", "boosters/lamp"};
    for (const std::string& sprite : expected) {
        SCOPED_TRACE(sprite);
        Engine::DrawList frame;
        const DrawItem* bonus = BonusDrawn(frame);
        if (sprite.empty()) {
            EXPECT_EQ(bonus, nullptr) << "a blank plate where there is no bonus";
        } else {
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->sprite, sprite);
            EXPECT_TRUE(bonus->preserveAspect) << "the powerups' picture is not stretched over its wide rectangle";
        }
        Velmoran::State::MovesController::AddMoves();
    }
}

}  // namespace
}  // namespace Testing
