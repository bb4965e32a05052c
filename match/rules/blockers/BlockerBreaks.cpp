/*
 * Turns a touch on a cell blocker into a break: it sets the length of the animation and marks the
 * blocker broken, without taking it out of the cell stacks. Item blockers go through a separate
 * function that returns a duration and changes nothing but the random stream.
 */
#include "match/rules/blockers/BlockerBreaks.h"

namespace Velmoran::Game::Match {

namespace {

void Break(CellBlocker& blocker) { blocker.IsBreaked = true; }

void StartAnimation(CellBlocker& blocker, float seconds) {
    blocker.IsAnimPlaying = true;
    blocker.BreakDuration = seconds;
}

// The one-hit kinds whose break is an animator clip.
void TouchAnimatorKind(CellBlocker& blocker, const Timings& t, Engine::RandomStream& random) {
    // A touch during a running animation keeps the length already set and draws no random number.
    // The flags below are set all the same.
    if (!blocker.IsAnimPlaying) {
        switch (blocker.Kind()) {
            case CellBlockerKind::Jelly:
                StartAnimation(blocker, random.Range(t.JellyPreDelayMin, t.JellyPreDelayMax) + t.JellyBreakClip);
                break;
            case CellBlockerKind::Leaf:
                StartAnimation(blocker, random.Range(t.LeafPreDelayMin, t.LeafPreDelayMax) + t.LeafBreakClip);
                break;
            default: StartAnimation(blocker, t.CellBreakClip); break;
        }
    }
    if (blocker.Kind() == CellBlockerKind::Bear) blocker.FullPictureShown = true;
    Break(blocker);
}

}  // namespace

void TouchCellBlocker(BlockerManager& manager, CellBlocker& blocker, const Timings& t, Engine::RandomStream& random) {
    switch (blocker.Kind()) {
        case CellBlockerKind::Candy:
            if (blocker.IsBreaked) return;
            StartAnimation(blocker, random.Range(t.CandyBreakMin, t.CandyBreakMax));
            Break(blocker);
            return;
        case CellBlockerKind::Chest:
            if (blocker.IsBreaked) return;
            StartAnimation(blocker, t.ChestBreak);
            manager.ShakeChest(blocker);
            // Has to follow ShakeChest, which sets the shade from the candy count; the other way
            // round, a chest with two candies would keep a shade of 0.25.
            blocker.CandiesShade = 0.0f;
            Break(blocker);
            return;
        case CellBlockerKind::Dirty:
            StartAnimation(blocker, t.DirtBreak + t.DirtBreakClip);
            Break(blocker);
            return;
        default: TouchAnimatorKind(blocker, t, random); return;
    }
}

float ItemBlockerBreakDuration(ItemBlockerType kind, const Timings& t, Engine::RandomStream& random) {
    switch (kind) {
        case ItemBlockerType::Animal: return t.AnimalBreakClip + t.AnimalAfterClip;
        case ItemBlockerType::Bubble: return t.BubbleBreakClip;
        case ItemBlockerType::Button: {
            // Drawn for each button, even when the wait is then dropped: 0.01 is under a frame
            // (about 0.0167) and adds nothing, 0.05 is added in full.
            const float wait = random.Range(0.0f, 0.1f);
            return (wait > 1.0f / 60.0f ? wait : 0.0f) + t.ButtonBreakClip;
        }
        case ItemBlockerType::Cake: return 0.0f;
        case ItemBlockerType::YarnBall: return t.YarnBallBreak;
        case ItemBlockerType::YarnBallTied: return t.TiedBreak;
    }
    return 0.0f;
}

}  // namespace Velmoran::Game::Match
