/*
 * Checks the booster button on two levels: how it looks for a given stock, and how it behaves over
 * time and when tapped. Both fixtures need the global game state, which is created before the view
 * and destroyed at the end so that no stock leaks into the next test. Looks are read from the
 * engine's draw list by item name, where a missing item means it is not drawn. Time passes only
 * through Frames, so a change may show only after a frame has run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/view/BoosterButtonView.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "state/VelmoranGameState.h"
#include "state/boosters/BoostersController.h"
#include "tests/match/flow/boosters/OpenLevel.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// One row of the table: the first fields set up the player's stock and the rest say what must be
// drawn for it. The name also becomes the test's name, so it may hold only letters, digits and
// underscores.
struct Stock {
    const char* name;
    bool opened;
    int count;
    bool unlimited;
    // What is drawn.
    const char* picture;
    bool plate, plus;
    const char* number;  // null: no number
    bool freePlate;
};

class BoosterButtonViewTest : public Testing::EngineTest, public ::testing::WithParamInterface<Stock> {
protected:
    ~BoosterButtonViewTest() override { Container::Destroy(); }
};

// The wand's button drawn from the player's stock.
TEST_P(BoosterButtonViewTest, DrawsTheLookOfTheStock) {
    const Stock& stock = GetParam();
    Container::TryCreate();
    BoostersController& boosters = *BoostersController::Instance();
    if (stock.opened) {
        ASSERT_TRUE(boosters.TryOpenBooster(BoosterName::MAGIC_WAND));
    }
    // Adds the difference to the present count instead of the count itself, so the stock ends at
    // the wanted number whatever opening the booster gave. The difference can be negative.
    boosters.AddBooster(BoosterName::MAGIC_WAND, stock.count - boosters.GetBoosterCount(BoosterName::MAGIC_WAND));
    if (stock.unlimited)
        boosters.AddUnlimitedTime(BoosterName::MAGIC_WAND, Quenzal::State::Common::TimeDelta::FromHours(1));
    auto& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Testing::OpenLevel level;
    BoosterButtonView view(canvas, BoosterName::MAGIC_WAND, {0, 200}, level, {});
    Frames(1);

    const Engine::DrawList drawn = Engine::BuildDrawList();
    const Engine::DrawItem* picture = drawn.Find("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, stock.picture);
    EXPECT_EQ(drawn.Find("CountPlate") != nullptr, stock.plate);
    EXPECT_EQ(drawn.Find("PlusBadge") != nullptr, stock.plus);
    // An item that is not drawn and one with empty text both count as no number. Wrapping both
    // sides in optionals lets one comparison cover the null case as well.
    const Engine::DrawItem* number = drawn.Find("Count");
    EXPECT_EQ(number && !number->text.empty() ? std::optional(number->text.front().text) : std::nullopt,
              stock.number ? std::optional<std::string>(stock.number) : std::nullopt);
    EXPECT_EQ(drawn.Find("FreePlate") != nullptr, stock.freePlate);
}

// An opened booster shows the plus only at zero, and unlimited time replaces the number with the
// free plate even though one is held. A locked booster has no plate; the padlock appears only when
// none is held.
INSTANTIATE_TEST_SUITE_P(
    Stocks, BoosterButtonViewTest,
    ::testing::Values(Stock{"OpenedWithThree", true, 3, false, "boosters/magic_wand", true, false, "3", false},
                      Stock{"OpenedAndEmpty", true, 0, false, "boosters/magic_wand", true, true, nullptr, false},
                      Stock{"OpenedUnlimited", true, 1, true, "boosters/magic_wand", true, false, nullptr, true},
                      Stock{"LockedButHeld", false, 2, false, "boosters/magic_wand", false, false, nullptr, false},
                      Stock{"LockedAndEmpty", false, 0, false, "boosters/padlock", false, false, nullptr, false}),
    [](const ::testing::TestParamInfo<Stock>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class BoosterButtonLifeTest : public Testing::EngineTest {
protected:
    BoosterButtonLifeTest() {
        Container::TryCreate();
        auto& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        // The view is held in an optional because it can be built only after the state and the
        // canvas exist. The callback records each booster the shop is asked for.
        view_.emplace(canvas, BoosterName::WITCH_POTION, Engine::Vec2{0, 200}, level_,
                      [this](BoosterName booster) { shop_.push_back(booster); });
        Frames(1);
    }
    ~BoosterButtonLifeTest() override {
        // The view has to go before the state it was built on. Left to the members' own
        // destruction, it would go only after this body, when the state is already destroyed.
        view_.reset();
        Container::Destroy();
    }
    // Adding a half rounds to the nearest frame; a plain cast could lose one when the product
    // falls just below a whole number.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    BoosterButton& Button() { return *view_->Button(); }
    float Scale() const { return view_->Root()->LocalScale().x; }

    Testing::OpenLevel level_;
    std::vector<BoosterName> shop_;
    std::optional<BoosterButtonView> view_;
};

// The pulse swells the button to 1.25 with its rings and repeats every
// 3.85 s; stopped, the button is back to its size without rings.
TEST_F(BoosterButtonLifeTest, TheHintPulseSwellsWithItsRingsUntilStopped) {
    Button().ShowHint();
    Seconds(0.85f);
    EXPECT_NEAR(Scale(), 1.25f, 0.02f);
    EXPECT_NE(Engine::BuildDrawList().Find("Rings"), nullptr);
    Seconds(2.5f);
    EXPECT_NEAR(Scale(), 1.0f, 0.02f) << "resting before the next round";
    // The waits add up to 0.85 + 2.5 + 1.35 = 4.7 s, which is one period of 3.85 s plus 0.85 s,
    // the same point of the pulse as the first check.
    Seconds(1.35f);
    EXPECT_NEAR(Scale(), 1.25f, 0.02f) << "the next round";
    Button().HideHint();
    // The size is restored within HideHint, before any frame runs. It is checked again after two
    // frames to show that no leftover pulse changes it.
    EXPECT_EQ(Scale(), 1.0f);
    Frames(2);
    EXPECT_EQ(Engine::BuildDrawList().Find("Rings"), nullptr);
    EXPECT_EQ(Scale(), 1.0f);
}

// Locked, a tap floats the warning and goes away; opened with none left, a
// tap opens the shop for the booster.
TEST_F(BoosterButtonLifeTest, ATapWarnsOfALockedBoosterAndSellsAnEmptyOne) {
    // A fresh state has this booster locked, so no setup is needed for the first half.
    Button().Tap();
    Frames(2);
    const Engine::DrawList drawn = Engine::BuildDrawList();
    const Engine::DrawItem* warning = drawn.Find("LockedWarning");
    ASSERT_NE(warning, nullptr);
    ASSERT_FALSE(warning->text.empty());
    EXPECT_EQ(warning->text.front().text, "Opens later in the game");
    Seconds(1.6f);
    EXPECT_EQ(Engine::BuildDrawList().Find("LockedWarning"), nullptr);
    EXPECT_TRUE(shop_.empty());

    BoostersController& boosters = *BoostersController::Instance();
    ASSERT_TRUE(boosters.TryOpenBooster(BoosterName::WITCH_POTION));
    // Takes away the whole count, so the booster is opened but empty whatever opening it gave.
    boosters.SubBooster(BoosterName::WITCH_POTION, boosters.GetBoosterCount(BoosterName::WITCH_POTION));
    Button().Tap();
    // Exactly one entry shows that this tap asked for the shop once, and that it did so during the
    // tap, without waiting for a frame.
    EXPECT_EQ(shop_, std::vector{BoosterName::WITCH_POTION});
    Frames(2);
    EXPECT_EQ(Engine::BuildDrawList().Find("LockedWarning"), nullptr);
}

}  // namespace
