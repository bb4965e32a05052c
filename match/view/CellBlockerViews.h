#pragma once
#include <functional>
#include <string>
#include <vector>

#include "match/model/Field.h"
#include "match/view/CellBlockerLook.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// The pictures of the board's cell blockers, each labelled with its kind and
// the layers left: lockers over the items, floors under them. A jelly takes
// its look from the jellies around it and shows corner patches where they
// join; a hidden picture is drawn blurred on every cell a locker still covers;
// a yarn cell draws its edge and corner pieces, and pieces it gains fade in
// a moment later. Redrawn whenever the blockers standing change.
//
// Between redraws it plays what the model records: a blocker touched for
// the last time plays its kind's break where it lies (its picture goes once
// the model lets it go); candy and chests shake, a chest's shade follows the
// candies inside, a chain denies a touch. A push from a match or a blast
// nudges the blocker lying on the cell; one strong enough makes candy shake
// and jelly wobble.
class CellBlockerViews {
public:
    // Jelly looks in a full set of the joined outline.
    static constexpr int JellyLooks = 16;
    static constexpr float Inset = 0.94f;  // of a cell, so the plates' edges show
    // Seconds of a nudge, a reaction to a force, a shake and a deny.
    static constexpr float NudgeDuration = 0.25f, ReactionDuration = 0.3f, ShakeDuration = 0.25f;
    static constexpr float ShakeStrength = 0.1f;  // world units
    // The candy in a chest shakes this long after the chest.
    static constexpr float CandyShakeDelay = 0.15f;
    static constexpr float ShadeFade = 0.25f;
    // A yarn piece fades in over this long, this long after it is gained.
    static constexpr float YarnFadeIn = 0.5f, YarnFadeDelay = 0.25f;

    void Sync(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board);
    const std::vector<CellBlockerLook>& Shown() const { return shown_; }
    // The blocker lying on `pos` takes `force` after `delay` seconds.
    void Push(State::Common::PositionInfo pos, Engine::Vec2 force, float delay);
    // Told of each thing played, as "<what> <id> <column>,<row>" ("break cell_ice 2,3").
    std::function<void(const std::string&)> Played;

private:
    Engine::GameObject& Build(const ICellBlockerLooks& looks, const Field& field, Engine::GameObject& board,
                              const CellBlockerLook& look, const CellBlockerLook* before);
    void AddJelly(Engine::GameObject& view, const CellBlockerLook& look);
    void AddPicture(Engine::GameObject& view, const ICellBlockerLooks& looks, const CellBlockerLook& look,
                    Engine::Vec2 centre, const Field& field);
    void AddYarnPieces(Engine::GameObject& view, uint16_t shown);
    void AddShade(Engine::GameObject& view, float alpha);
    // What changed from `before` (none: the blocker is new) to `look`.
    void PlayChanges(const CellBlockerLook* before, const CellBlockerLook& look, Engine::GameObject& view);
    void PlayBreak(const CellBlockerLook& look, Engine::GameObject& view);
    void Shake(Engine::GameObject& view, float delay);
    void Deny(Engine::GameObject& view);
    void Note(const char* what, const CellBlockerLook& look);
    bool IsJellyAt(State::Common::PositionInfo pos) const;
    // The shown blocker covering `pos` that lies over the items, else one under them; -1: none.
    int IndexAt(State::Common::PositionInfo pos) const;

    std::vector<CellBlockerLook> shown_, scratch_, before_;
    std::vector<Engine::Ref<Engine::GameObject>> objects_, previous_;
    bool built_ = false;
};

}  // namespace Velmoran::Game::Match
