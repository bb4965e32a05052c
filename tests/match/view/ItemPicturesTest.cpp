#include <gtest/gtest.h>

#include <string>

#include "match/model/FieldItem.h"
#include "platform/GameObject.h"
#include "state/VelmoranGameState.h"
#include "tests/match/view/DrawnTestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Testing::Grid;

// The board view keeps its item pictures up with what the model made and
// destroyed, whoever did it, without the flow telling it.
class ItemPicturesTest : public Testing::EngineTest {
protected:
    ItemPicturesTest() {
        Container::TryCreate();
        drawn = std::make_unique<Testing::DrawnTestBoard>(Grid{"ABC",
                                                                "CAB"});
        Frames(1);
    }
    ~ItemPicturesTest() override {
        drawn.reset();
        Container::Destroy();
    }

    Board& board() { return drawn->test.board(); }
    // Rows count up from the bottom.
    WayCell& Cell(int col, int row) { return board().GetField().Cell(drawn->test.Cell(col, row)); }

    // The board as text, an item shown by its letter when it has a picture,
    // '?' when it has none.
    Grid Pictures() {
        Grid text = drawn->test.Text();
        for (const WayCell& cell : board().GetField().AllWayCells())
            if (board().Item(cell.CurrentItem) != nullptr && drawn->view.ItemObject(cell.CurrentItem) == nullptr)
                text[text.size() - 1 - static_cast<std::size_t>(cell.Pos.Row)][static_cast<std::size_t>(cell.Pos.Col)] = '?';
        return text;
    }

    // The pictures of items on the board's object.
    int PictureCount() {
        int count = 0;
        for (const auto& child : drawn->view.BoardObject()->Children())
            if (child->Name().starts_with("Item ") && !child->IsDestroyed()) ++count;
        return count;
    }

    std::unique_ptr<Testing::DrawnTestBoard> drawn;
};

TEST_F(ItemPicturesTest, ItemsTheModelMakesInACellGetPicturesAndDestroyedOnesLoseThem) {
    ItemStore& items = board().Items();
    const ItemHandle replaced = Cell(1, 1).TakeItem();
    items.Destroy(replaced);
    Cell(1, 1).CurrentItem = board().CreatePowerup(PowerupKind::BOMB);
    items.Destroy(Cell(2, 0).TakeItem());
    const ItemHandle outside = board().CreateItem(drawn->test.Id("A"));
    Frames(1);

    EXPECT_EQ(Pictures(), (Grid{"AbC",
                                "CA."}));
    EXPECT_EQ(drawn->view.ItemObject(replaced), nullptr);
    EXPECT_EQ(drawn->view.ItemObject(outside), nullptr) << "an item in no cell has no picture";
    EXPECT_EQ(PictureCount(), 5);

    // Once it comes to rest in a cell, it gets one.
    Cell(2, 0).CurrentItem = outside;
    Frames(1);
    EXPECT_EQ(Pictures(), (Grid{"AbC",
                                "CAA"}));
    EXPECT_EQ(PictureCount(), 6);
}

TEST_F(ItemPicturesTest, APictureDroppedWhileItsItemRestsComesBackAndOneOverItsFlightGoes) {
    const ItemHandle dropped = Cell(0, 1).CurrentItem;
    drawn->view.DropItem(dropped);
    const ItemHandle faded = Cell(2, 1).TakeItem();
    const float seconds = drawn->view.HideItem(faded, {2, 1});
    Frames(1);
    EXPECT_NE(drawn->view.ItemObject(dropped), nullptr);

    Frames(static_cast<int>((seconds + 1) * 60));
    EXPECT_EQ(Pictures(), (Grid{"AB.",
                                "CAB"}));
    EXPECT_EQ(drawn->view.ItemObject(faded), nullptr);
    EXPECT_EQ(PictureCount(), 5);
}

}  // namespace
