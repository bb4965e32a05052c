#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "match/model/LevelGoals.h"
#include "match/pieces/LevelBlockerLooks.h"
#include "match/pieces/blockers/BlockerTouchFlow.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "match/view/CellBlockerViews.h"
#include "match/view/LevelBoardView.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/core/logging/LoggingTest.h"
#include "tests/support/match/BlockerBoard.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;
using Journal = std::vector<std::string>;

// The name of a blocker's picture on the board.
std::string Picture(const std::string& id, int col, int row) { return "Blocker " + id + " " + PositionInfo{col, row}.ToString(); }

// Draws the level's cell blockers after every frame, as the board view does.
class BlockerDrawing final : public Engine::Component {
public:
    CellBlockerViews* views = nullptr;
    const LevelBlockerLooks* looks = nullptr;
    const Velmoran::Game::Match::Field* field = nullptr;

protected:
    void OnLateUpdate() override { views->Sync(*looks, *field, Object()); }
};

// A board's blockers and their touch flows, drawn, with a journal of what the drawing plays.
class BlockerBreakViewsTest : public LoggingTest {
protected:
    struct Level {
        // `prepare` changes the board before it is first drawn.
        explicit Level(const Grid& grid, const std::function<void(BlockerBoard&)>& prepare = {})
            : board(grid),
              looks(board.blockers()),
              host(*Engine::GameObject::Create("Board")),
              drawing(host.AddComponent<BlockerDrawing>()),
              spreading(board.blockers(), board.goals()),
              flow(drawing, board.blockers(), spreading, board.goals()) {
            drawing.views = &views;
            drawing.looks = &looks;
            drawing.field = &board.board().GetField();
            views.Played = [this](const std::string& played) { journal.push_back(played); };
            if (prepare) prepare(board);
            views.Sync(looks, board.board().GetField(), host);
        }
        void Impact(std::vector<PositionInfo> region) {
            drawing.StartRoutine(flow.HandleExplosion(std::move(region), {}, false));
        }
        const Engine::SpriteRenderer* Piece(const std::string& blocker, const std::string& piece) const {
            const Engine::GameObject* view = host.FindChild(blocker);
            const Engine::GameObject* part = view ? view->FindChild(piece) : nullptr;
            return part ? part->GetComponent<Engine::SpriteRenderer>() : nullptr;
        }
        // The yarn pieces a blocker shows.
        std::vector<std::string> YarnShown(const std::string& blocker) const {
            std::vector<std::string> shown;
            if (const Engine::GameObject* view = host.FindChild(blocker))
                for (const auto& child : view->Children())
                    if (child->Name().starts_with("Yarn ") && child->GetComponent<Engine::SpriteRenderer>()->Enabled())
                        shown.push_back(child->Name().substr(5));
            return shown;
        }

        BlockerBoard board;
        LevelBlockerLooks looks;
        CellBlockerViews views;
        Engine::GameObject& host;
        BlockerDrawing& drawing;
        YarnSpreading spreading;
        BlockerTouchFlow flow;
        Journal journal;
    };
    // The level with its items drawn by the board view.
    struct DrawnLevel {
        explicit DrawnLevel(const Grid& grid) : level(grid) {
            view.FollowItems(level.board.board().Items());
            view.ShowBoard(level.board.board());
        }
        ~DrawnLevel() {
            Engine::Destroy(scene);
            Engine::Destroy(level.host);
        }
        Level level;
        Engine::GameObject& scene = *Engine::GameObject::Create("Scene");
        LevelGoals goals{level.board.level()};
        LevelBoardView view{scene, goals, level.looks};
    };
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

// Every kind hit for the last time plays its break where it lies, and its
// picture goes only once the model lets the blocker go.
TEST_F(BlockerBreakViewsTest, EachKindPlaysItsBreakWhereItLies) {
    struct Case {
        Grid grid;
        std::string picture;
        const char* played;
    };
    const Case cases[] = {
        {{"A .I A"}, Picture("cell_ice", 1, 0), "break cell_ice 1,0"},
        {{"A .X A"}, Picture("cell_box", 1, 0), "break cell_box 1,0"},
        {{"A AC A"}, Picture("cell_chain", 1, 0), "break cell_chain 1,0"},
        {{"A AJ A"}, Picture("cell_jelly", 1, 0), "break cell_jelly 1,0"},
        {{"A AL A"}, Picture("cell_leaf", 1, 0), "break cell_leaf 1,0"},
        {{"A AD A"}, Picture("cell_dirty", 1, 0), "break cell_dirty 1,0"},
    };
    for (const Case& c : cases) {
        Level level(c.grid);
        level.Impact({{1, 0}});
        RunFor(0.05);
        EXPECT_EQ(level.journal, Journal{c.played}) << c.grid[0];
        EXPECT_NE(level.host.FindChild(c.picture), nullptr) << "drawn while it breaks: " << c.grid[0];
        runtime().RunUntilIdle(120);
        Frames(2);
        EXPECT_EQ(level.host.FindChild(c.picture), nullptr) << "gone after: " << c.grid[0];
        Engine::Destroy(level.host);
        Frames(1);
    }
}

// A candy touched in an open chest bursts; the chest shakes and shades the
// candy left inside, which shakes after it. A miss tap makes a chain deny
// and a candy shake.
TEST_F(BlockerBreakViewsTest, ChestsShakeWithTheirCandiesAndChainsDeny) {
    Level chest({". .", ".TSH ."});
    chest.Impact({{0, 0}});
    RunFor(0.05);
    std::sort(chest.journal.begin(), chest.journal.end());
    EXPECT_EQ(chest.journal, (Journal{"break cell_candy3 0,0", "shade cell_chest 0,0", "shake cell_candy2 0,0",
                                      "shake cell_chest 0,0"}));

    Level chain({"AC A"});
    chain.board.blockers().PlayMissTapAnim({0, 0});
    RunFor(0.05);
    EXPECT_EQ(chain.journal, Journal{"deny cell_chain 0,0"});
    Level candy({". .", ".PH ."});
    candy.board.blockers().PlayMissTapAnim({1, 1});
    RunFor(0.05);
    EXPECT_EQ(candy.journal, Journal{"shake cell_candy1 0,0"});
}

// A push of 75 or more makes a jelly wobble and a candy shake; a weaker one
// only nudges them.
TEST_F(BlockerBreakViewsTest, OnlyAStrongPushMakesJellyAndCandyReact) {
    Level jelly({"AJ A"});
    Level candy({". .", ".P ."});
    candy.board.Top(0, 0)->Visible = true;
    Frames(1);
    for (Level* level : {&jelly, &candy}) level->views.Push({0, 0}, {74.9f, 0}, 0);
    RunFor(0.5);
    EXPECT_EQ(jelly.journal, Journal{});
    EXPECT_EQ(candy.journal, Journal{});
    for (Level* level : {&jelly, &candy}) level->views.Push({0, 0}, {0, -75}, 0);
    EXPECT_EQ(jelly.journal, Journal{"force cell_jelly 0,0"});
    EXPECT_EQ(candy.journal, Journal{"shake cell_candy1 0,0"});
}

// Two yarn cells side by side hide the borders and corners where they meet;
// a yarn growing in later shows its pieces a moment after, fading in.
TEST_F(BlockerBreakViewsTest, YarnShowsItsEdgesAndFadesInWhenItGrows) {
    Level level({"AY AY A"});
    EXPECT_EQ(level.YarnShown(Picture("cell_yarn", 0, 0)),
              (std::vector<std::string>{"border_top", "border_bot", "border_left", "inner_top_left", "inner_bot_left"}));
    EXPECT_EQ(level.YarnShown(Picture("cell_yarn", 1, 0)),
              (std::vector<std::string>{"border_top", "border_bot", "border_right", "inner_top_right",
                                        "inner_bot_right"}));

    Level growing({"AY AY A"}, [](BlockerBoard& board) { board.Top(1, 0)->Appeared = false; });
    const Engine::GameObject& yarn = *growing.host.FindChild(Picture("cell_yarn", 1, 0));
    EXPECT_EQ(growing.YarnShown(yarn.Name()), std::vector<std::string>{});
    EXPECT_EQ(yarn.GetComponent<Engine::SpriteRenderer>()->Alpha(), 0.0f);
    AnimateAppear(*growing.board.Top(1, 0), 0.3f);
    growing.board.blockers().AdvanceAppearances(0.3f);
    RunFor(0.05);
    EXPECT_EQ(growing.journal, Journal{"appear cell_yarn 1,0"});
    const Engine::SpriteRenderer* border = growing.Piece(yarn.Name(), "Yarn border_right");
    ASSERT_NE(border, nullptr);
    EXPECT_TRUE(border->Enabled());
    EXPECT_EQ(border->Alpha(), 0.0f) << "it waits a quarter second";
    RunFor(0.5);
    EXPECT_GT(border->Alpha(), 0.3f);
    EXPECT_LT(border->Alpha(), 1.0f);
    RunFor(0.3);
    EXPECT_EQ(border->Alpha(), 1.0f);
    EXPECT_EQ(yarn.GetComponent<Engine::SpriteRenderer>()->Alpha(), 1.0f);
}

// A blocker riding an item, drawn by the board view, once the item leaves
// its cell to break: a bubble and a yarn ball fade in half a second, a tie
// in a quarter, the ball under it staying; a freed animal breaks out, then
// jumps half a cell up.
TEST_F(BlockerBreakViewsTest, AnItemsBlockerFadesOrBreaksOutAsItBreaks) {
    struct Case {
        Grid grid;
        float seconds;  // of its fade
    };
    for (const Case& c : {Case{{"Au B"}, 0.5f}, Case{{"Wy B"}, 0.5f}, Case{{"Az B"}, 0.25f}}) {
        {
            DrawnLevel drawn(c.grid);
            const ItemHandle item = drawn.level.board.ItemAt(0, 0);
            Frames(1);
            const Engine::GameObject& picture = *drawn.view.ItemPicture(item)->Wobble();
            const auto* blocker = picture.FindChild("Blocker")->GetComponent<Engine::SpriteRenderer>();
            const auto* body = picture.GetComponent<Engine::SpriteRenderer>();
            drawn.level.Impact({{0, 0}});
            RunFor(c.seconds / 2);
            EXPECT_TRUE(blocker->Enabled()) << c.grid[0];
            EXPECT_GT(blocker->Alpha(), 0.2f) << c.grid[0];
            EXPECT_LT(blocker->Alpha(), 0.8f) << c.grid[0];
            EXPECT_EQ(body->Alpha(), 1.0f) << c.grid[0];
        }
        Frames(1);
    }

    DrawnLevel drawn({"AaC B"});
    const ItemHandle animal = drawn.level.board.ItemAt(0, 0);
    Frames(1);
    const float y = drawn.view.ItemObject(animal)->LocalPosition().y;
    drawn.level.Impact({{0, 0}});
    RunFor(0.5 + 0.6);
    EXPECT_EQ(drawn.level.journal, Journal{"break cell_chain 0,0"});
    RunFor(0.5 + 0.25);
    ASSERT_NE(drawn.view.ItemObject(animal), nullptr);
    EXPECT_NEAR(drawn.view.ItemObject(animal)->LocalPosition().y - y, Field::CellSize / 2, 0.01f);
}

}  // namespace
}  // namespace Testing
