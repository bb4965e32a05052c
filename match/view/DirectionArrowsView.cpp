/*
 * Places an arrow on each way cell and marks on the edges of spawn and exit cells, then animates
 * them as a wave passes. BuildArrows has to come first, as PlayArrow finds its sprites by column
 * and row in what it stored. The sprites belong to the board and are held here by reference, so
 * each use checks that the sprite still exists.
 */
#include "match/view/DirectionArrowsView.h"

#include "match/model/DirectionExtensions.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Vec2 kArrowSize{0.5f, 0.5f}, kEdgeMarkSize{0.55f, 0.3f};
constexpr float kArrowShown = 0.85f, kArrowIn = 0.12f, kArrowHold = 0.1f, kArrowOut = 0.4f;
constexpr float kMarkRest = 0.6f, kMarkHigh = 0.9f, kMarkPulse = 0.8f;
// Strength of the nudge an item gets when the wave passes it.
constexpr float kPush = 100;

Engine::Vec2 Step(Direction dir) {
    const Offset step = DirectionExtensions::GetOffset(dir);
    return {static_cast<float>(step.x), static_cast<float>(step.y)};
}

}  // namespace

// The sprites may outlast this view, so their running tweens are stopped here. The edge marks need
// no loop of their own: they are the same sprites as in the two mark lists.
DirectionArrowsView::~DirectionArrowsView() {
    for (const auto& [pos, arrow] : arrows_)
        if (arrow) Engine::Tweens::Kill(*arrow);
    for (const auto* marks : {&spawnArrows_, &destinationMarks_})
        for (const Mark& mark : *marks)
            if (mark) Engine::Tweens::Kill(*mark);
}

// The sprites point up at no rotation, so an angle of 90 becomes 0 and an angle of 0 becomes -90.
float DirectionArrowsView::Rotation(Direction gravity) { return DirectionExtensions::GetAngle(gravity) - 90; }

void DirectionArrowsView::BuildArrows(const Field& field) {
    for (const WayCell& cell : field.AllWayCells()) {
        Mark arrow = Add(field, cell, "DirectionArrow", "hint/arrow", 0, BoardOrder::Effect);
        // Arrows start out invisible; PlayArrow fades them in.
        if (auto* sprite = arrow.Get()) sprite->SetAlpha(0);
        arrows_[{cell.Pos.Col, cell.Pos.Row}] = arrow;
    }
    const auto addMark = [&](std::vector<Mark>& marks, const WayCell& cell, const char* name, const char* sprite,
                             float edge) {
        Mark mark = Add(field, cell, name, sprite, edge, BoardOrder::Portal);
        if (auto* drawn = mark.Get()) drawn->SetAlpha(kMarkRest);
        // Each mark is stored twice: by kind for switching visibility, and with its cell for the
        // pulse.
        marks.push_back(mark);
        edgeMarks_.push_back({{cell.Pos.Col, cell.Pos.Row}, mark});
    };
    // Exit marks sit half a cell along gravity, entry arrows half a cell against it. A spawn
    // position without a way cell gets no arrow.
    for (int index : field.AllDestinationCells()) addMark(destinationMarks_, field.Cell(index), "ExitMark", "hint/exit_mark", 1);
    for (PositionInfo pos : field.AllSpawnPositions())
        if (const WayCell* cell = field.TryGetWayCell(pos)) addMark(spawnArrows_, *cell, "EntryArrow", "hint/entry_arrow", -1);
}

DirectionArrowsView::Mark DirectionArrowsView::Add(const Field& field, const WayCell& cell, const char* name,
                                                   const char* sprite, float edge, int order) {
    Engine::GameObject* board = board_.Get();
    // Without a board the result is an empty reference, which callers test before use.
    if (board == nullptr) return {};
    const Engine::Vec2 at = field.GetCellWorldPos(cell.Pos) + Step(cell.GravityDirection) * (edge * Field::CellSize / 2);
    const bool onEdge = edge != 0;
    auto& mark = AddSprite(*board, name, sprite, onEdge ? kEdgeMarkSize : kArrowSize, at, order);
    mark.Object().SetLocalRotation(Rotation(cell.GravityDirection));
    return &mark;
}

void DirectionArrowsView::SetVisible(const std::vector<Mark>& marks, bool visible) {
    for (const Mark& mark : marks)
        if (auto* sprite = mark.Get()) sprite->Object().SetActive(visible);
}

// Brightens and dims back once; a mark standing still costs the window no drawing.
void DirectionArrowsView::Pulse(Engine::SpriteRenderer& mark) {
    // The wave can return in mid-pulse. Stopping the old fade and going back to the resting alpha
    // lets the yoyo end at 0.6 again: up to 0.9 in 0.8 seconds and back in another 0.8.
    Engine::Tweens::Kill(mark);
    mark.SetAlpha(kMarkRest);
    Engine::Tweens::Fade(mark, kMarkHigh, kMarkPulse)->SetLoops(2, Engine::LoopType::Yoyo);
}

// The arrow lights up and fades, once per pass of the wave over it; the
// cell's entry arrow or exit mark pulses with it.
void DirectionArrowsView::PlayArrow(PositionInfo pos) {
    // Searches the whole list without stopping at a match, because a cell that is both spawn and
    // exit has two marks.
    for (const auto& [cell, mark] : edgeMarks_)
        if (auto* sprite = mark.Get(); sprite && cell == std::pair{pos.Col, pos.Row}) Pulse(*sprite);
    const auto found = arrows_.find({pos.Col, pos.Row});
    Engine::SpriteRenderer* arrow = found == arrows_.end() ? nullptr : found->second.Get();
    if (arrow == nullptr) return;
    // A repeat pass replaces the running sequence and fades in from the alpha reached so far. A
    // full play lasts 0.12 + 0.1 + 0.4 = 0.62 seconds.
    Engine::Tweens::Kill(*arrow);
    auto play = Engine::Tweens::NewSequence();
    // Ties the sequence to the arrow, so that killing the arrow's tweens stops it too.
    play->SetTarget(*arrow);
    play->Append(Engine::Tweens::Fade(*arrow, kArrowShown, kArrowIn));
    play->AppendInterval(kArrowHold);
    play->Append(Engine::Tweens::Fade(*arrow, 0, kArrowOut));
}

void DirectionArrowsView::PushItemAlongFall(ItemHandle item, Direction gravity) {
    items_->PushItem(item, Step(gravity) * kPush, 0);
}

}  // namespace Velmoran::Game::Match
