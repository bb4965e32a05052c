#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// What touch input reads of the tutorial step running in the level: a step
// that forces a move names its cell and may name the move's direction.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    // The cell of the current step's forced move; none without a step or
    // when the step forces nothing.
    virtual std::optional<State::Common::PositionInfo> ForcedHint() const = 0;
    // The text of the current step's named option; none when it is absent
    // or no step runs.
    virtual std::optional<std::string> TryGetStepOption(std::string_view name) const = 0;
    // A tutorial step's panel is open over the level.
    virtual bool IsStepPanelOpen() const { return false; }
};

// Until the level's tutorials run: never a step.
class NoTutorialStep final : public ITutorialStep {
public:
    std::optional<State::Common::PositionInfo> ForcedHint() const override { return std::nullopt; }
    std::optional<std::string> TryGetStepOption(std::string_view) const override { return std::nullopt; }
};

}  // namespace Velmoran::Game::Match
