/*
 * Feeds blockers written as text through Sync and reads the result back from the draw list as
 * text, so a test compares two small pictures. The same views object is synced again after the
 * text changes, which shows what is redrawn and what is kept. The last tests need no scene: they
 * check how sprite names are formed and how neighbour flags choose a look or a corner patch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/view/BlockerLabel.h"
#include "match/view/CellBlockerViews.h"
#include "match/view/NeighborLooks.h"
#include "match/view/ViewSprites.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Velmoran::State::Common::PositionInfo;

// Blockers written as text over a board, top row first: J a jelly, B one
// cell of a bear picture, and on a second grid of lockers I an ice of two
// layers; '.' none.
class GridLooks final : public ICellBlockerLooks {
public:
    explicit GridLooks(Grid grid, Grid lockers = {}) : grid_(std::move(grid)), lockers_(std::move(lockers)) {}
    // Clears the vector first, so a reused one keeps no blockers from an earlier call, and adds
    // the lockers after the blockers they may cover.
    void Collect(std::vector<CellBlockerLook>& result) const override {
        result.clear();
        for (const Grid* grid : {&grid_, &lockers_})
            Add(*grid, result);
    }
    bool HasCellLocker(PositionInfo pos) const override {
        return !lockers_.empty() && lockers_[lockers_.size() - 1 - pos.Row][pos.Col] == 'I';
    }
    // Public so that a test can change the blockers between two calls of Sync.
    Grid grid_, lockers_;

private:
    static void Add(const Grid& grid, std::vector<CellBlockerLook>& result) {
        const int rows = static_cast<int>(grid.size());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
                const PositionInfo pos{c, rows - 1 - r};
                // The ice alone leaves OverItems at its default, and the locker test expects it in
                // the order above the items. The jelly and the bear turn it off.
                switch (grid[r][c]) {
                case 'J': result.push_back({.Id = "cell_jelly", .Pos = pos, .OverItems = false, .JoinsNeighbours = true}); break;
                case 'I': result.push_back({.Id = "cell_ice", .Pos = pos, .Layers = 2}); break;
                case 'B': result.push_back({.Id = "cell_bear", .Pos = pos, .OverItems = false, .HiddenPicture = true}); break;
                default: break;
                }
            }
    }
};

class CellBlockerViewsTest : public Testing::EngineTest {
protected:
    Testing::TestBoard test{{.shape = {"...", "...", "..."}}};
    // Sprites are drawn as the main camera sees them.
    Engine::Camera& camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    std::shared_ptr<Engine::GameObject> board = Engine::GameObject::Create("Board");
    CellBlockerViews views;

    // What is drawn on top in each cell, top row first: a jelly's look index
    // as a hex digit, I an ice, b a blurred bear part, B a clear one, '.' nothing.
    Grid Drawn() {
        const Field& field = test.board().GetField();
        Grid grid(3, std::string(3, '.'));
        const Engine::DrawList drawn = Engine::BuildDrawList();
        // A later item overwrites an earlier one in the same cell, so the picture holds the last
        // known sprite in the draw list's order. Sprites of other kinds leave the cell as it is.
        for (const Engine::DrawItem& d : drawn.Items()) {
            const PositionInfo pos = field.GetCellColRow(d.worldRect.Center());
            if (pos.Col < 0 || pos.Col > 2 || pos.Row < 0 || pos.Row > 2) continue;
            char& c = grid[2 - pos.Row][pos.Col];
            // The number after '#' is the look index. It must stay within 0 to 15 to have a hex
            // digit, which the four side values 8, 4, 2 and 1 guarantee, as their sum is 15.
            if (const auto at = d.sprite.find('#'); at != std::string::npos)
                c = "0123456789abcdef"[std::stoi(d.sprite.substr(at + 1))];
            else if (d.sprite == BlockerSprite("cell_ice", 2)) c = 'I';
            else if (d.sprite == BlockerSprite("cell_bear")) c = d.color.a < 1 ? 'b' : 'B';
        }
        return grid;
    }
};

TEST_F(CellBlockerViewsTest, AJellyTakesItsLookFromTheJelliesBesideIt) {
    GridLooks looks({"JJ.", "J.J", "..J"});
    views.Sync(looks, test.board().GetField(), *board);
    // (0,2): right and down, 4 + 2; (1,2): left, 1; (0,1): up, 8;
    // (2,1): down, 2; (2,0): up, 8. Diagonal jellies do not count.
    EXPECT_EQ(Drawn(), (Grid{"61.", "8.2", "..8"}));
}

TEST_F(CellBlockerViewsTest, LockersShowTheirLayersOverTheItemsAndBlurThePictureBelow) {
    GridLooks looks({"BB.", "...", "..."}, {"I..", "...", "..."});
    views.Sync(looks, test.board().GetField(), *board);
    EXPECT_EQ(Drawn(), (Grid{"IB.", "...", "..."}));
    // The picture shows only the ice in the first cell, so the bear part under it has to be found
    // by name to see its alpha.
    const Engine::DrawList drawn = Engine::BuildDrawList();
    const Engine::DrawItem* ice = drawn.Find("Blocker cell_ice " + PositionInfo{0, 2}.ToString());
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->sprite, "blocker/ice 2");
    EXPECT_EQ(ice->order, BoardOrder::CellBlockerAbove);
    const Engine::DrawItem* covered = drawn.Find("Part " + PositionInfo{0, 2}.ToString());
    const Engine::DrawItem* clear = drawn.Find("Part " + PositionInfo{1, 2}.ToString());
    ASSERT_TRUE(covered && clear);
    EXPECT_LT(covered->color.a, 1.0f);
    EXPECT_EQ(clear->color.a, 1.0f);
    // The ice breaks: the part under it comes clear.
    looks.lockers_ = {"...", "...", "..."};
    views.Sync(looks, test.board().GetField(), *board);
    Frames(1);
    EXPECT_EQ(Drawn(), (Grid{"BB.", "...", "..."}));
}

TEST_F(CellBlockerViewsTest, TheBlockersAreRedrawnOnlyWhenWhatTheyShowChanges) {
    GridLooks looks({"J..", "...", "..."});
    views.Sync(looks, test.board().GetField(), *board);
    const Engine::GameObject* first = board->FindChild("Blocker cell_jelly " + PositionInfo{0, 2}.ToString());
    views.Sync(looks, test.board().GetField(), *board);
    // The same address means that the second Sync, given equal looks, kept the object it had.
    EXPECT_EQ(board->FindChild("Blocker cell_jelly " + PositionInfo{0, 2}.ToString()), first);
    // The old jelly's own entry does not change, yet its look must: the new jelly to its right
    // takes it from 0 to 4, while the new one gets 1 for its left neighbour.
    looks.grid_ = {"JJ.", "...", "..."};
    views.Sync(looks, test.board().GetField(), *board);
    Frames(1);
    EXPECT_EQ(Drawn(), (Grid{"41.", "...", "..."}));
}

TEST(BlockerLabel, NamesTheKindShortWithTheLayersLeft) {
    // The prefix before the first underscore goes, and so does a plain number after the last one.
    // The layer count is added only above 1. "candy1" and "bear_2x1" keep their digits, as these
    // are not a separate number.
    EXPECT_EQ(BlockerSprite("cell_ice_2", 2), "blocker/ice 2");
    EXPECT_EQ(BlockerSprite("cell_ice", 1), "blocker/ice");
    EXPECT_EQ(BlockerSprite("item_bubble"), "blocker/bubble");
    EXPECT_EQ(BlockerSprite("cell_candy1"), "blocker/candy1");
    EXPECT_EQ(BlockerSprite("cell_bear_2x1"), "blocker/bear_2x1");
}

TEST(NeighborLooks, ALookMissingFromTheTemplateShowsNothing) {
    // Up and right: 8 + 4 = 12, past a template of twelve looks.
    EXPECT_EQ(ChangeSpriteByNeighbors::GetSprite({.up = true, .right = true}, 12), std::nullopt);
    // An index counts as present only below the number of looks: 12 fails with 12 looks and passes
    // with 16. Index 0, for no neighbours, is a real look and differs from nullopt.
    EXPECT_EQ(ChangeSpriteByNeighbors::GetSprite({.up = true, .right = true}, 16), 12);
    EXPECT_EQ(ChangeSpriteByNeighbors::GetSprite({}, 16), 0);
}

TEST(NeighborLooks, CornerPatchesJoinTheJelliesAround) {
    // Flags that are not listed are false, and nullptr expects no patch. The corners do not mirror
    // each other: two sides and their diagonal give "middle" at the upper left but nothing at the
    // upper right. A single side can be enough, as left alone brings "row_d" to the lower left.
    struct Case {
        const char* what;
        NeighborFlags n;
        const char *upLeft, *upRight, *downLeft, *downRight;
    } const cases[] = {
        {"up, left and up-left", {.up = true, .left = true, .upLeft = true}, "middle", nullptr, "row_d", nullptr},
        {"up and left only", {.up = true, .left = true}, "corner_rd", nullptr, "row_d", nullptr},
        {"up-right listed hides its patch", {.up = true, .right = true, .upRight = true}, nullptr, nullptr, nullptr,
         nullptr},
        {"right only", {.right = true}, nullptr, "row_u", nullptr, nullptr},
        {"down and right", {.down = true, .right = true}, nullptr, "row_u", "row_l", "corner_ul"},
        {"lone diagonals", {.downLeft = true, .downRight = true}, nullptr, nullptr, "cross_01", "cross_02"},
    };
    // Turns a missing patch into "-", as the expected side does with nullptr, so both compare as
    // text and a failure prints readable names.
    const auto name = [](const std::optional<std::string_view>& p) { return p ? std::string(*p) : std::string("-"); };
    for (const Case& c : cases) {
        const CellDiagonalPatches::Patches p = CellDiagonalPatches::Choose(c.n);
        EXPECT_EQ(name(p.upLeft), c.upLeft ? c.upLeft : "-") << c.what;
        EXPECT_EQ(name(p.upRight), c.upRight ? c.upRight : "-") << c.what;
        EXPECT_EQ(name(p.downLeft), c.downLeft ? c.downLeft : "-") << c.what;
        EXPECT_EQ(name(p.downRight), c.downRight ? c.downRight : "-") << c.what;
    }
}

}  // namespace
