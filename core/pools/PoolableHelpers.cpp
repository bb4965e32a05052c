/*
 * Copies an object's parent and local transform into a value and later applies it again.
 */
#include "core/pools/PoolableHelpers.h"

namespace Tovask::CommonCore::PoolableHelpers {

CashedTransformValues GetCashedValues(const Engine::GameObject& target) {
    return {target.Parent(), target.LocalPosition(), target.LocalScale(), target.LocalRotation()};
}

void RestoreCashedValues(Engine::GameObject& target, const CashedTransformValues& values) {
    // Reparenting comes first, so the local values written afterwards are relative to the restored
    // parent.
    target.SetParent(values.parent.Get(), false);
    target.SetLocalPosition(values.position);
    target.SetLocalRotation(values.rotation);
    target.SetLocalScale(values.scale);
}

}  // namespace Tovask::CommonCore::PoolableHelpers
