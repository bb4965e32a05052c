/*
 * Combines two sources into one place: the field from the level's model, and the world position
 * from the scene's touch detector. Cell squares are then worked out from both.
 */
#include "tutorial/LevelBoardPlace.h"

#include "match/flow/input/TouchesDetector.h"
#include "platform/SceneManager.h"

namespace Velmoran::Game::Tutorial {

std::optional<LevelBoardPlace> LevelBoardPlace::Find(Match::LevelStarter* level) {
    const Match::Board* board = level ? level->GetBoard() : nullptr;
    if (!board) return std::nullopt;
    const auto* detector = Engine::FindFirstOfType<Match::TouchesDetector>();
    const Engine::Vec3 at = detector ? detector->Object().Position() : Engine::Vec3{};
    // The place points into the board's own field, so it must not outlive that board.
    return LevelBoardPlace{&board->GetField(), {at.x, at.y}};
}

Engine::Rect LevelBoardPlace::CellRect(State::Common::PositionInfo pos) const {
    const float half = Match::Field::CellSize / 2;
    const Engine::Vec2 centre = CellCentre(pos);
    return {centre.x - half, centre.y - half, Match::Field::CellSize, Match::Field::CellSize};
}

}  // namespace Velmoran::Game::Tutorial
