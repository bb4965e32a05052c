/*
 * Asks the tip panel for a booster whose tip is gone and expects one logged error, a hidden panel
 * and the previous text. A normal Show comes first to give it a text to keep.
 */
#include <gtest/gtest.h>

#include "match/view/BoosterTips.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "state/VelmoranGameState.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::BoosterName;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

class BoosterTipsTest : public Testing::LoggingTest {
protected:
    // Undoes the TryCreate of the test body, so the next test does not start with this one's
    // state.
    ~BoosterTipsTest() override { Container::Destroy(); }
};

TEST_F(BoosterTipsTest, ABoosterWithoutATipIsLoggedAndLeavesThePanelAsItWas) {
    Container::TryCreate();
    auto& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    BoosterTips tips(BoosterTips::Shipped());
    tips.Build(canvas);
    tips.Show(BoosterName::MAGIC_WAND);
    EXPECT_TRUE(tips.IsShown());
    EXPECT_EQ(tips.Text(), "Tap a cell: the wand clears its whole row and column.");
    // Hidden first, so that IsShown being false below proves the failed Show opened nothing.
    tips.Hide();

    tips.tipsData.erase(tips.tipsData.begin());  // the hat's
    tips.Show(BoosterName::WITCH_HAT);
    EXPECT_EQ(ErrorsLogged("BoosterTipData not found BoosterName WITCH_HAT"), 1u);
    EXPECT_FALSE(tips.IsShown());
    EXPECT_EQ(tips.Text(), "Tap a cell: the wand clears its whole row and column.");
}

}  // namespace
