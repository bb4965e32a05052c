/*
 * Turns rows of text into a test board and has a level board view draw it under a new scene
 * object, with a blocker source that reports none.
 */
#pragma once
#include <vector>

#include "match/model/LevelGoals.h"
#include "match/view/CellBlockerLook.h"
#include "match/view/LevelBoardView.h"
#include "platform/GameObject.h"
#include "tests/support/match/TestBoard.h"

namespace Testing {

// A board written as text and drawn by the board view, without blockers.
struct DrawnTestBoard {
    struct NoBlockers final : Velmoran::Game::Match::ICellBlockerLooks {
        void Collect(std::vector<Velmoran::Game::Match::CellBlockerLook>& result) const override { result.clear(); }
        bool HasCellLocker(Velmoran::State::Common::PositionInfo) const override { return false; }
    };

    explicit DrawnTestBoard(Grid shape) : test({.shape = std::move(shape)}) {
        view.FollowItems(test.board().Items());
        view.ShowBoard(test.board());
    }

    // Members are built in this order: `goals` reads the level of `test`, and `view` takes the
    // scene, goals and blockers, so it must stay last.
    TestBoard test;
    Engine::GameObject& scene = *Engine::GameObject::Create("Scene");
    Velmoran::Game::Match::LevelGoals goals{test.level()};
    NoBlockers blockers;
    Velmoran::Game::Match::LevelBoardView view{scene, goals, blockers};
};

}  // namespace Testing
