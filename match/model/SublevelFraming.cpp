/*
 * Works out where the board object must stand for a rectangle of cells to appear centred at
 * fieldCenter. StartFocus places it at once with duration 0, FocusOnSublevel gives a timed move,
 * and Preview strings such moves from the last sublevel to the first. StartFocus and Preview share
 * one test, so a level that previews also starts on the sublevel its preview begins with.
 */
#include "match/model/SublevelFraming.h"

namespace Velmoran::Game::Match::SublevelFraming {

namespace {

bool Previews(const Field& field, bool showAllSublevels) { return showAllSublevels && field.SublevelCount() > 1; }

}  // namespace

Engine::Vec2 GetOffsetForFocusOnRect(const Field& field, const IntRect& rect, Engine::Vec2 fieldCenter) {
    const float s = Field::CellSize;
    // The rectangle's centre relative to the field's centre. With 9 columns, x 0 and width 5 this
    // is 2.5 - 4.5 = -2 cells, and subtracting it moves the board 2 cells to the right.
    const Engine::Vec2 offset{
        s * (static_cast<float>(rect.x) + static_cast<float>(rect.width) * 0.5f - static_cast<float>(field.Cols()) * 0.5f),
        s * (static_cast<float>(rect.y) + static_cast<float>(rect.height) * 0.5f - static_cast<float>(field.Rows()) * 0.5f)};
    return fieldCenter - offset;
}

FocusMove StartFocus(const Field& field, Engine::Vec2 fieldCenter, bool showAllSublevels) {
    const IntRect rect = Previews(field, showAllSublevels) ? field.SublevelRect(field.SublevelCount() - 1)
                                                           : field.CurrentRect();
    return {rect, GetOffsetForFocusOnRect(field, rect, fieldCenter), 0.0f};
}

std::optional<FocusMove> FocusOnSublevel(const Field& field, int index, Engine::Vec2 fieldCenter,
                                         const Timings& timings) {
    if (index < 0 || index >= field.SublevelCount()) return std::nullopt;
    const IntRect rect = field.SublevelRect(index);
    return FocusMove{rect, GetOffsetForFocusOnRect(field, rect, fieldCenter), timings.SublevelChangeMove};
}

std::vector<FocusMove> Preview(const Field& field, Engine::Vec2 fieldCenter, bool showAllSublevels,
                               const Timings& timings) {
    std::vector<FocusMove> moves;
    if (!Previews(field, showAllSublevels)) return moves;
    // The dereference relies on i staying within the range FocusOnSublevel accepts.
    for (int i = field.SublevelCount() - 1; i >= 0; --i) moves.push_back(*FocusOnSublevel(field, i, fieldCenter, timings));
    return moves;
}

}  // namespace Velmoran::Game::Match::SublevelFraming
