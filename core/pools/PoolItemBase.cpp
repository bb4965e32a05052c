/*
 * Keeps one object's used mark in step with its init and deInit calls and, on return, restores the
 * placement recorded by the constructor.
 */
#include "core/pools/PoolItemBase.h"

#include <utility>

#include "core/utils/RectUtils.h"

namespace Quenzal::Utils {

PoolItemBase::PoolItemBase(Engine::GameObject& owner, std::function<void()> init, std::function<void()> deInit)
    : _owner(&owner),
      _originalParent(owner.Parent()),
      _originalPos(RectUtils::GetLocalPosition(owner)),
      _originalRot(owner.LocalRotation()),
      _originalScale(owner.LocalScale()),
      _init(std::move(init)),
      _deInit(std::move(deInit)) {}

void PoolItemBase::GetFromPool() {
    // Marked before init runs, so a pool request made inside init cannot pick this item again.
    _isUsed = true;
    if (auto* owner = _owner.Get(); owner && !owner->ActiveSelf()) owner->SetActive(true);
    if (_init) _init();
}

void PoolItemBase::SaveToPool() {
    if (_deInit) _deInit();
    _isUsed = false;
    auto* owner = _owner.Get();
    // Without a change of parent nothing is restored: an object merely shifted under its original
    // parent stays shifted.
    if (!owner || owner->Parent() == _originalParent.Get()) return;
    owner->SetParent(_originalParent.Get(), false);
    RectUtils::UpdateLocalPosition(*owner, {_originalPos.x, _originalPos.y});
    owner->SetLocalRotation(_originalRot);
    owner->SetLocalScale(_originalScale);
}

}  // namespace Quenzal::Utils
