#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "match/flow/input/ITutorialStep.h"

namespace Velmoran::Game::Tutorial {

// What the level's touches, hints and start read of the running tutorial:
// the tutorial controller's current step and whether a step panel is open.
class LevelTutorialStep final : public Match::ITutorialStep {
public:
    std::optional<State::Common::PositionInfo> ForcedHint() const override;
    std::optional<std::string> TryGetStepOption(std::string_view name) const override;
    bool IsStepPanelOpen() const override;
};

}  // namespace Velmoran::Game::Tutorial
