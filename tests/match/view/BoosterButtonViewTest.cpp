#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    if (stock.opened) ASSERT_TRUE(boosters.TryOpenBooster(BoosterName::MAGIC_WAND));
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
    const Engine::DrawItem* number = drawn.Find("Count");
    EXPECT_EQ(number && !number->text.empty() ? std::optional(number->text.front().text) : std::nullopt,
              stock.number ? std::optional<std::string>(stock.number) : std::nullopt);
    EXPECT_EQ(drawn.Find("FreePlate") != nullptr, stock.freePlate);
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, BoosterButtonViewTest,
    ::testing::Values(Stock{"OpenedWithThree", true, 3, false, "boosters/MAGIC_WAND", true, false, "3", false},
                      Stock{"OpenedAndEmpty", true, 0, false, "boosters/MAGIC_WAND", true, true, nullptr, false},
                      Stock{"OpenedUnlimited", true, 1, true, "boosters/MAGIC_WAND", true, false, nullptr, true},
                      Stock{"LockedButHeld", false, 2, false, "boosters/MAGIC_WAND", false, false, nullptr, false},
                      Stock{"LockedAndEmpty", false, 0, false, "boosters/padlock", false, false, nullptr, false}),
    [](const ::testing::TestParamInfo<Stock>& info) { return std::string(info.param.name); });

}  // namespace
