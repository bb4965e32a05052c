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
// Redrawn whenever what the blockers show changes.
class CellBlockerViews {
public:
    // Jelly looks in a full set of the joined outline.
    static constexpr int JellyLooks = 16;
    static constexpr float Inset = 0.94f;  // of a cell, so the plates' edges show

    void Sync(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board);
    const std::vector<CellBlockerLook>& Shown() const { return shown_; }

private:
    void Build(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board);
    void AddJelly(Engine::GameObject& view, const CellBlockerLook& look);
    void AddPicture(Engine::GameObject& view, const ICellBlockerLooks& looks, const CellBlockerLook& look,
                    Engine::Vec2 centre, const Field& field);
    bool IsJellyAt(State::Common::PositionInfo pos) const;

    std::vector<CellBlockerLook> shown_, scratch_;
    std::vector<Engine::Ref<Engine::GameObject>> objects_;
    bool built_ = false;
};

}  // namespace Velmoran::Game::Match
