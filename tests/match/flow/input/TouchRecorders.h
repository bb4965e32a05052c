#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/flow/ILevelMoves.h"
#include "match/flow/input/ITouchFeedback.h"
#include "match/flow/input/ITutorialStep.h"
#include "tests/support/match/TestBoard.h"

namespace Testing {

// "(col, row)".
std::string At(Velmoran::State::Common::PositionInfo pos);

// The level's moves as a touch sees them: a lock and an armed booster the
// test sets, and every move started, written down as text.
class RecordingMoves final : public Velmoran::Game::Match::ILevelMoves {
public:
    explicit RecordingMoves(TestBoard& test) : test_(&test) {}

    bool locked = false;
    bool boosterArmed = false;
    std::vector<std::string> calls;

    bool InputLock() const override { return locked; }
    void LockInput(float seconds) override;
    void HandleSwap(int fromCell, int toCell) override;
    void ActivatePowerupBySwap(int fromCell, int toCell) override;
    void ActivatePowerupByTap(int cell) override;
    bool HasArmedBooster() const override { return boosterArmed; }
    // Disarms the booster, as the level does.
    void ApplyArmedBooster(int cell) override;

private:
    std::string Cell(int cell) const;
    TestBoard* test_;
};

// What the player would see, written down as text; items are named by
// their character and the position they stand at.
class RecordingFeedback final : public Velmoran::Game::Match::ITouchFeedback {
public:
    using ItemHandle = Velmoran::Game::Match::ItemHandle;

    explicit RecordingFeedback(TestBoard& test) : test_(&test) {}

    std::vector<std::string> calls;

    void ShowSelectionFrame(PositionInfo pos) override { calls.push_back("frame " + At(pos)); }
    void HideSelectionFrame() override { calls.push_back("frame off"); }
    void ShowSelectedLook(ItemHandle item) override { calls.push_back("selected " + Item(item)); }
    void ShowPlainLook(ItemHandle item) override { calls.push_back("plain " + Item(item)); }
    void ShowTapFx(PositionInfo pos) override { calls.push_back("tap fx " + At(pos)); }
    void ShowSwapFx(PositionInfo pos, Velmoran::Game::Match::Direction dir) override;
    void PlayMissTap(PositionInfo pos) override { calls.push_back("miss tap " + At(pos)); }
    void PlayNoMatch(ItemHandle item) override { calls.push_back("no match " + Item(item)); }
    void PlayMissSwap(ItemHandle one, PositionInfo oneCell, ItemHandle two, PositionInfo twoCell,
                      const Velmoran::Game::Match::ItemMotion::MissSwapTimeline& timeline) override;
    void PushItem(ItemHandle item, Engine::Vec2 force, float delay) override;

private:
    std::string Item(ItemHandle item) const;
    TestBoard* test_;
};

// A tutorial step forcing a move at `hint`, perhaps with a direction.
class ForcedStep final : public Velmoran::Game::Match::ITutorialStep {
public:
    std::optional<Velmoran::State::Common::PositionInfo> hint;
    std::optional<std::string> direction;

    std::optional<Velmoran::State::Common::PositionInfo> ForcedHint() const override { return hint; }
    std::optional<std::string> TryGetStepOption(std::string_view name) const override {
        return hint && name == "forced_hint_direction" ? direction : std::nullopt;
    }
};

}  // namespace Testing
