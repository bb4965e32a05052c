#pragma once
#include <algorithm>

namespace Velmoran::Game::Match {

// Every duration that decides when the level's logic runs, in seconds. The
// null view answers with these values and the desktop view plays tweens of
// the same lengths, so a level's outcome never depends on what is drawn.
// Where a length is an animation clip's, the value stands for that clip.
struct Timings {
    // Swaps, falls and refills.
    float SwapDuration = 0.15f;
    float FallStepDuration = 0.075f;
    float ItemFlyDuration = 0.2f;  // one step of a short path
    float SpawnStaggerPerQueuedItem = 0.04f;
    float StartFlyDelayStep = 0.04f;  // rise of the start-delay staircase per straight-fall sweep
    float StartFlyMaxDelay = 0.8f;
    float ShuffleDuration = 0.5f;
    float CascadeWaitAfterCredits = 0.2f;
    float ClearedItemStagger = 0.015f;
    float MaxClearedItemStagger = 0.075f;
    float MissSwapInputLock = 0.65f;
    float MissSwapHold = 0.65f;  // the refused pair stands swapped this long before sliding back
    float MatchVoiceDelay = 0.3f;
    float SpreadByMatchDelay = 0.075f;

    // Goals and the level's start and end.
    float GoalFlight = 1.25f;  // an item's flight into the goal panel
    float GoalFlightJitter = 0.25f;  // each flight is up to this much longer or shorter, at random
    float GoalFlightFinalHold = 0.1f;
    float ItemHide = 0.3f;  // a cleared item no goal takes fades out
    float GoalsSettle = 1.0f;  // after the last flight has landed
    float StartupBanner = 4.75f;  // slides in after 0.25 s over 1 s, holds 2.5 s, slides out over 1 s
    float NoMovesBanner = 1.0f;
    float FinalOverlayIn = 0.5f;
    float BeforeStartupPowerups = 0.5f;
    float AfterFinalPowerups = 1.5f;

    // Powerups.
    float BombAndRocketApplyDelay = 0.2f;
    float BatFlightCellFactor = 0.7f / 6.0f;  // seconds per cell of distance
    float BatFlightMin = 0.75f;
    float BatFlightMax = 2.5f;
    float BatDeliverBeforeLanding = 0.25f;
    float LampDuration = 1.5f;
    float LampSpawnBeforeApply = 0.5f;

    // Combos.
    float ComboGlide = 0.3f;
    float ComboCombining = 0.3f;
    float ComboExplode = 0.5f;

    // Boosters.
    float BoosterApplicationDelay = 0.5f;

    // Blocker breaks.
    float CellBreakClip = 0.5f;  // the break clip of bear, box, chain, chest lids, ice and yarn
    float DirtBreak = 0.5f;
    float DirtBreakClip = 0.5f;
    float CandyBreakMin = 0.1f;
    float CandyBreakMax = 0.5f;
    float ChestBreak = 0.5f;
    float JellyPreDelayMin = 0.0f;  // the template's bounds, 0 when unset
    float JellyPreDelayMax = 0.0f;
    float JellyBreakClip = 0.5f;
    float LeafPreDelayMin = 0.0f;
    float LeafPreDelayMax = 0.0f;
    float LeafBreakClip = 0.5f;
    float YarnBallBreak = 0.5f;
    float TiedBreak = 0.25f;
    float AnimalBreakClip = 0.5f;
    float AnimalAfterClip = 0.25f;
    float BubbleBreakClip = 0.5f;
    float ButtonBreakClip = 0.5f;

    // Sublevels and placed powerups.
    float SublevelAfterComplete = 0.75f;
    float SublevelChangeMove = 1.5f;
    float PlacementInterval = 0.5f;
    float PlacementFlight = 0.5f;

    // One step of a recorded path of n steps: long paths step faster.
    float PathStepDuration(int steps) const {
        return std::max(0.33f, 3.0f / static_cast<float>(steps + 2)) * ItemFlyDuration;
    }
    // A bat's flight over a distance in cells.
    float BatFlight(float cellDistance) const {
        return std::clamp(cellDistance * BatFlightCellFactor, BatFlightMin, BatFlightMax);
    }
    // A bat delivers its hit this long after it starts.
    float BatDeliver(float cellDistance) const { return BatFlight(cellDistance) - BatDeliverBeforeLanding; }
};

}  // namespace Velmoran::Game::Match
