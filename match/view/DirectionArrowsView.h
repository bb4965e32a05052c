#pragma once
#include <map>
#include <utility>
#include <vector>

#include "match/flow/hints/IDirectionsView.h"
#include "match/flow/input/ITouchFeedback.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Match {

// Which way items fall, drawn on the board: an arrow on every cell along
// its gravity that lights when the wave passes, an entry arrow on the edge
// where items come into a spawn cell and an exit mark on the edge where
// they leave an exit cell, both pulsing once as the wave passes
// their cell.
class DirectionArrowsView final : public IDirectionsView {
public:
    using PositionInfo = State::Common::PositionInfo;

    // The marks are drawn under `board` and go with it; `items` pushes the
    // items' pictures. Both outlive this view.
    DirectionArrowsView(Engine::GameObject& board, ITouchFeedback& items) : board_(&board), items_(&items) {}
    ~DirectionArrowsView() override;
    DirectionArrowsView(const DirectionArrowsView&) = delete;
    DirectionArrowsView& operator=(const DirectionArrowsView&) = delete;

    // An effect drawn for gravity UP turned for the direction: RIGHT -90, UP 0, LEFT 90, DOWN 180 degrees.
    static float Rotation(Direction gravity);

    void BuildArrows(const Field& field) override;
    void SetSpawnsVisible(bool visible) override { SetVisible(spawnArrows_, visible); }
    void SetDestinationsVisible(bool visible) override { SetVisible(destinationMarks_, visible); }
    void PlayArrow(PositionInfo pos) override;
    void PushItemAlongFall(ItemHandle item, Direction gravity) override;

private:
    using Mark = Engine::Ref<Engine::SpriteRenderer>;
    // A mark of the cell at `pos` moved `edge` half cells along its gravity.
    Mark Add(const Field& field, const WayCell& cell, const char* name, const char* sprite, float edge, int order);
    static void SetVisible(const std::vector<Mark>& marks, bool visible);
    static void Pulse(Engine::SpriteRenderer& mark);

    Engine::Ref<Engine::GameObject> board_;
    ITouchFeedback* items_;
    std::map<std::pair<int, int>, Mark> arrows_;
    std::vector<Mark> spawnArrows_;
    std::vector<Mark> destinationMarks_;
    // Both kinds of mark by their cell.
    std::vector<std::pair<std::pair<int, int>, Mark>> edgeMarks_;
};

}  // namespace Velmoran::Game::Match
