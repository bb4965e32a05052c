/*
 * Drives the booster overlay through its fades and through sublevel events, then reads back its
 * alpha, whether it catches taps and which board positions its pieces cover. Each test builds a
 * board, binds the overlay to that board's field and then moves time on by whole frames. The fade
 * tests start from an instant hide, so alpha is known to be 0 before Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "match/view/BoostersVorlisk.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;

class BoostersVorliskTest : public Testing::EngineTest {
protected:
    // The shared pointers from Create are dropped at once, so the returned reference relies on the
    // scene keeping these objects alive. The field is only referred to: the TestBoard that owns it
    // must outlive the overlay's use.
    BoostersVorlisk& Make(const Field& field) {
        auto& camera = *Engine::GameObject::Create("MainCamera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        auto& board = *Engine::GameObject::Create("Board");
        auto& overlay = *Engine::GameObject::Create("BoostersVorlisk");
        overlay.AddComponent<Engine::Canvas>();
        auto& vorlisk = overlay.AddComponent<BoostersVorlisk>();
        vorlisk.Bind(field, board);
        return vorlisk;
    }

    // Adding 0.5 rounds to the nearest frame at 60 a second, so a product just under a whole
    // number does not lose one: 0.25 s gives 15 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // The board's frame and a ring of positions around it, top row first:
    // '#' where a piece covers the position's middle, '.' where it is open.
    static Grid Covered(const Field& field, const BoostersVorlisk& vorlisk) {
        Grid grid;
        // Runs from one row above the field to one below it, so a field of 3 columns and 6 rows
        // gives 8 lines of 5 characters.
        for (int row = field.Rows(); row >= -1; --row) {
            std::string line;
            for (int col = -1; col <= field.Cols(); ++col) {
                const Engine::Vec2 at = field.GetCellWorldPos({col, row});
                bool covered = false;
                // Only the middle of a position is tested, so overlapping pieces look the same as
                // a single one.
                for (const Engine::Rect& piece : vorlisk.Pieces()) covered = covered || piece.Contains(at);
                line += covered ? '#' : '.';
            }
            grid.push_back(line);
        }
        return grid;
    }
};

TEST_F(BoostersVorliskTest, HidingDuringTheFadeInFadesOutFromTheAlphaReachedAndStopsCatchingTapsAtOnce) {
    TestBoard test({.shape = {"AB", "BA"}});
    BoostersVorlisk& vorlisk = Make(test.board().GetField());
    vorlisk.InstantHide();
    vorlisk.Show();
    EXPECT_TRUE(vorlisk.CatchesTaps()) << "from the first frame of the fade-in";
    Seconds(0.2f);
    vorlisk.Hide();
    EXPECT_FALSE(vorlisk.CatchesTaps());
    const float reached = vorlisk.Alpha();
    EXPECT_NEAR(reached, 0.4f, 0.05f);
    // Half of the fade-out's time should leave half of the alpha, about 0.2 from 0.4. A fade at
    // the fixed rate of 1 per half second would already have reached 0 here.
    Seconds(0.25f);
    EXPECT_NEAR(vorlisk.Alpha(), reached / 2, 0.05f) << "0.5 s from the alpha reached to 0";
    // Together with the wait above this makes 0.55 s, just past the end of the fade-out.
    Seconds(0.3f);
    EXPECT_EQ(vorlisk.Alpha(), 0.0f);
}

TEST_F(BoostersVorliskTest, AnInstantHideDuringTheFadeInStopsTheFadeAtZero) {
    TestBoard test({.shape = {"AB", "BA"}});
    BoostersVorlisk& vorlisk = Make(test.board().GetField());
    vorlisk.InstantHide();
    vorlisk.Show();
    Seconds(0.2f);
    vorlisk.InstantHide();
    EXPECT_EQ(vorlisk.Alpha(), 0.0f);
    EXPECT_FALSE(vorlisk.CatchesTaps());
    // With the 0.2 s before the hide, this is longer than the whole fade-in, so a fade still
    // running would have left a visible alpha.
    Seconds(0.5f);
    EXPECT_EQ(vorlisk.Alpha(), 0.0f) << "the fade-in does not go on";
}

// Each sublevel start covers all but that sublevel's cells (its holes and
// the other sublevel included) and hides the overlay, shown or not.
TEST_F(BoostersVorliskTest, EverySublevelStartRebuildsThePiecesForItsCellsAndHidesTheOverlay) {
    // The text is top row first but rows count from the bottom, so sublevel 0 is the lower three
    // lines, with its hole in row 2, and sublevel 1 the upper three, with its hole in row 4.
    TestBoard test({.shape = {"ABC", "B#A", "CAB", "A#B", "BCA", "CAB"},
                    .sublevels = {Testing::Sublevel(0, 0, 3, 3), Testing::Sublevel(0, 3, 3, 3)}});
    Field& field = test.board().GetField();
    BoostersVorlisk& vorlisk = Make(field);
    Quenzal::Events::EventManager::Fire(Tovask::Events::Level_SublevelStarted{0});
    EXPECT_EQ(Covered(field, vorlisk), (Grid{"#####",
                                             "#####",
                                             "#####",
                                             "#####",
                                             "#.#.#",
                                             "#...#",
                                             "#...#",
                                             "#####"}));
    vorlisk.InstantShow();
    // The field moves on before the event is fired, so whoever handles the event already finds the
    // second sublevel's cells.
    field.ConfigureSublevel(1);
    Quenzal::Events::EventManager::Fire(Tovask::Events::Level_SublevelStarted{1});
    EXPECT_EQ(Covered(field, vorlisk), (Grid{"#####",
                                             "#...#",
                                             "#.#.#",
                                             "#...#",
                                             "#####",
                                             "#####",
                                             "#####",
                                             "#####"}));
    EXPECT_EQ(vorlisk.Alpha(), 0.0f);
    EXPECT_FALSE(vorlisk.CatchesTaps());
    // No frame runs between the event and this count, so the old pieces must leave the child list
    // during the event itself.
    EXPECT_EQ(vorlisk.Object().Children().size(), vorlisk.Pieces().size()) << "the first sublevel's pieces are gone";
}

}  // namespace
