#pragma once
#include "core/pools/CashedTransformValues.h"
#include "platform/GameObject.h"

namespace Tovask::CommonCore::PoolableHelpers {

// A snapshot of the target's parent and local values.
CashedTransformValues GetCashedValues(const Engine::GameObject& target);
// Puts the target back under the recorded parent (the top of the scene when
// that parent is gone) with the recorded local values, however that parent
// is placed, rotated or scaled.
void RestoreCashedValues(Engine::GameObject& target, const CashedTransformValues& values);

}  // namespace Tovask::CommonCore::PoolableHelpers
