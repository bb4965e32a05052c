#pragma once
#include <vector>

#include "match/model/Field.h"
#include "match/view/CellBlockerLook.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// The pictures of the board's cell blockers, each labelled with its kind and
// the layers left: lockers over the items, floors under them. A jelly takes
// its look from the jellies around it and shows corner patches where they
// join; a hidden picture is drawn blurred on every cell a locker still covers.
// Redrawn whenever what the blockers show changes. A push from a match or a
// blast nudges the blocker lying on the cell; one strong enough makes a
// blocker that answers forces wobble.
class CellBlockerViews {
public:
    // Jelly looks in a full set of the joined outline.
    static constexpr int JellyLooks = 16;
    static constexpr float Inset = 0.94f;  // of a cell, so the plates' edges show

    // Seconds of a nudge and of a reaction to a force.
    static constexpr float NudgeDuration = 0.25f, ReactionDuration = 0.3f;

    void Sync(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board);
    // The blocker lying on `pos` takes `force` after `delay` seconds.
    void Push(State::Common::PositionInfo pos, Engine::Vec2 force, float delay);
    const std::vector<CellBlockerLook>& Shown() const { return shown_; }

private:
    void Build(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board);
    void AddJelly(Engine::GameObject& view, const CellBlockerLook& look);
    void AddPicture(Engine::GameObject& view, const ICellBlockerLooks& looks, const CellBlockerLook& look,
                    Engine::Vec2 centre, const Field& field);
    bool IsJellyAt(State::Common::PositionInfo pos) const;
    // The shown blocker covering `pos` that lies over the items, else one under them; -1: none.
    int IndexAt(State::Common::PositionInfo pos) const;

    std::vector<CellBlockerLook> shown_, scratch_;
    std::vector<Engine::Ref<Engine::GameObject>> objects_;
    bool built_ = false;
};

}  // namespace Velmoran::Game::Match
