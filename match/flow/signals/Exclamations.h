#pragma once
#include <optional>
#include <span>

#include "state/defs/level/MatchExclamationInfo.h"

namespace Velmoran::Game::Match {

// The pop-ups of the praise tiers, one per tier in tier order.
class IExclamationsView {
public:
    virtual ~IExclamationsView() = default;
    virtual int PopupCount() const = 0;
    virtual void ShowPopup(int index) = 0;
};

// Praise for a move that matched many items: the tier with the highest
// matched-items threshold not above the count shows, once it beats the tier
// already shown in this move (a tier without a threshold qualifies for any
// count).
class Exclamations {
public:
    Exclamations(std::span<const State::MatchExclamationInfo> tiers, IExclamationsView& view)
        : tiers_(tiers), view_(&view) {}

    // `active`: the definitions' switch; the tier choice does not read it.
    void Init(bool active) { isActive_ = active; }
    bool IsExclamationsActive() const { return isActive_; }
    void CheckCurrentExclamation(int matchedCount);
    // A tier index without a pop-up is logged and shows nothing.
    void ShowExclamation(int index);
    void HandleMoveComplete() { current_.reset(); }

private:
    std::span<const State::MatchExclamationInfo> tiers_;
    IExclamationsView* view_;
    bool isActive_ = false;
    std::optional<int> current_;
};

}  // namespace Velmoran::Game::Match
