#include "match/view/DirectionArrowsView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/view/NullBoardView.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;

// Pushes the arrows give the items, as text.
class RecordingPushes : public NullBoardView {
public:
    void PushItem(ItemHandle, Engine::Vec2 force, float delay) override {
        pushes.push_back(std::to_string(static_cast<int>(force.x)) + "," + std::to_string(static_cast<int>(force.y)) +
                         " after " + std::to_string(static_cast<int>(delay)));
    }
    std::vector<std::string> pushes;
};

// A board of four columns and three rows with a hole at the top: the left
// column's bottom cell drains to the right, the right column's middle cell
// off the board's side; the top cells spawn.
class DirectionArrowsViewTest : public Testing::EngineTest {
protected:
    TestBoard test{{.shape = {"AB#C",
                              "CDEA",
                              "ABCD"},
                    .gravity = {"vv#v",
                                "vvv>",
                                ">vvv"}}};
    Engine::GameObject& board = *Engine::GameObject::Create("Board");
    // Sprites are drawn through the main camera.
    Engine::Camera& camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    RecordingPushes items;
    DirectionArrowsView view{board, items};

    // The marks under the board object on a grid of half cells, top row
    // first: cell arrows and entry arrows as the way they point (v ^ < >),
    // exit marks as = or | by the edge they lie on, holes as #.
    Grid Picture() {
        const Field& field = test.board().GetField();
        const int width = 2 * field.Cols() + 1, height = 2 * field.Rows() + 1;
        Grid picture(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), ' '));
        const auto put = [&](Engine::Vec2 local, char c) {
            const Engine::Vec2 origin = field.GetCellWorldPos({0, 0});
            const int x = static_cast<int>(std::lround((local.x - origin.x) / (Field::CellSize / 2))) + 1;
            const int y = static_cast<int>(std::lround((local.y - origin.y) / (Field::CellSize / 2))) + 1;
            picture[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)] = c;
        };
        for (int col = 0; col < field.Cols(); ++col)
            for (int row = 0; row < field.Rows(); ++row)
                if (!field.HasWayCell({col, row})) put(field.GetCellWorldPos({col, row}), '#');
        for (const auto& child : board.Children()) {
            if (!child->ActiveSelf()) continue;
            const int turn = static_cast<int>(std::lround(child->LocalRotation()));
            const char way = turn == 0 ? '^' : turn == -90 ? '>' : turn == 90 ? '<' : 'v';
            const char c = child->Name() == "ExitMark" ? (turn % 180 == 0 ? '=' : '|') : way;
            put({child->LocalPosition().x, child->LocalPosition().y}, c);
        }
        return picture;
    }

    // The entry arrows' alphas, left to right.
    std::vector<float> EntryArrowAlphas() {
        std::vector<std::pair<float, float>> marks;
        for (const auto& child : board.Children())
            if (child->Name() == "EntryArrow")
                marks.emplace_back(child->LocalPosition().x, child->GetComponent<Engine::SpriteRenderer>()->GetColor().a);
        std::sort(marks.begin(), marks.end());
        std::vector<float> alphas;
        for (const auto& [x, alpha] : marks) alphas.push_back(alpha);
        return alphas;
    }

    // The cells whose arrow is drawn now.
    std::vector<PositionInfo> LitArrows() {
        const Engine::Vec2 origin = test.board().GetField().GetCellWorldPos({0, 0});
        std::vector<PositionInfo> lit;
        const Engine::DrawList drawn = Engine::BuildDrawList();
        for (const Engine::DrawItem& d : drawn.Items())
            if (d.sprite == "hint/arrow")
                lit.push_back({static_cast<int>(std::lround((d.worldRect.Center().x - origin.x) / Field::CellSize)),
                               static_cast<int>(std::lround((d.worldRect.Center().y - origin.y) / Field::CellSize))});
        return lit;
    }
};

TEST_F(DirectionArrowsViewTest, EveryCellHasAnArrowAlongItsGravityWithEntryArrowsOnSpawnsAndExitMarksOnExits) {
    view.BuildArrows(test.board().GetField());
    EXPECT_EQ(Picture(), (Grid{" v v   v ",
                               " v v # v ",
                               "         ",
                               " v v v >|",
                               "         ",
                               " > v v v ",
                               "   = = = "}));

    view.SetSpawnsVisible(false);
    view.SetDestinationsVisible(false);
    EXPECT_EQ(Picture(), (Grid{"         ",
                               " v v # v ",
                               "         ",
                               " v v v > ",
                               "         ",
                               " > v v v ",
                               "         "}));
    view.SetSpawnsVisible(true);
    EXPECT_EQ(Picture().front(), " v v   v ");
}

TEST_F(DirectionArrowsViewTest, AnArrowLightsOnceWhenPlayedAndTheItemItReachesIsPushedAlongItsFall) {
    view.BuildArrows(test.board().GetField());
    Frames(1);
    EXPECT_TRUE(LitArrows().empty()) << "the arrows are hidden until played";

    view.PlayArrow({1, 1});
    view.PushItemAlongFall(test.board().ItemHandleAt({1, 1}), Direction::DOWN);
    view.PushItemAlongFall(test.board().ItemHandleAt({3, 1}), Direction::RIGHT);
    Frames(12);
    EXPECT_EQ(LitArrows(), (std::vector<PositionInfo>{{1, 1}}));
    Frames(60);
    EXPECT_TRUE(LitArrows().empty()) << "faded out";
    EXPECT_EQ(items.pushes, (std::vector<std::string>{"0,-100 after 0", "100,0 after 0"}));
}

// The marks stand still while the board rests (a still board costs the
// window no drawing) and pulse once as the wave passes their cell.
TEST_F(DirectionArrowsViewTest, EntryArrowsRestUntilTheWavePassesTheirCellThenPulseOnce) {
    view.BuildArrows(test.board().GetField());
    const std::vector<float> resting = EntryArrowAlphas();
    ASSERT_EQ(resting.size(), 3u);
    Frames(120);
    EXPECT_EQ(EntryArrowAlphas(), resting);
    EXPECT_EQ(Engine::Tweens::PlayingCount(), 0) << "nothing plays at rest";

    view.PlayArrow({1, 2});
    Frames(30);
    const std::vector<float> pulsing = EntryArrowAlphas();
    EXPECT_GT(pulsing[1], resting[1]);
    EXPECT_EQ(pulsing[0], resting[0]);
    EXPECT_EQ(pulsing[2], resting[2]);
    Frames(90);
    EXPECT_EQ(EntryArrowAlphas(), resting) << "back at rest after one pulse";
    EXPECT_EQ(Engine::Tweens::PlayingCount(), 0);
}

}  // namespace
