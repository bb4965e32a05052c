#pragma once
#include "match/flow/ILevelPowerups.h"
#include "match/model/Field.h"

namespace Velmoran::Game::Match {

// The powerup engine of a level until powerups can go off: a powerup made
// by a match stays on its cell and a double tap on it does nothing; only
// the regions of the powerups are known.
class IdlePowerups final : public ILevelPowerups {
public:
    explicit IdlePowerups(const Field& field) : field_(&field) {}

    void CasheForcedLampTarget(int, int) override {}
    Engine::Routine ActivateSingleBySwap(int, int) override { co_return; }
    Engine::Routine ActivateSingleByTap(int) override { co_return; }
    Engine::Routine ActivateComboBySwap(int, int) override { co_return; }
    Engine::Routine ActivateAll() override { co_return; }
    void HandleMoveComplete() override {}
    void AddPowerupExplosionRegion(PositionInfo center, PowerupKind kind,
                                   std::vector<PositionInfo>& result) const override;

private:
    const Field* field_;
};

}  // namespace Velmoran::Game::Match
