/*
 * Gathers the variant views under one object and switches them as a group; Collect takes the list
 * and the shared count that later calls rely on.
 */
#include "presentation/ui/ViewVariants.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace Tovask::Helpers {

void ViewWithVariants::Collect() {
    variants_.clear();
    // Leaving itself out keeps TrySetViewVariant from calling itself without end.
    for (auto* part : Object().GetComponentsInChildren<IViewVariants>(true))
        if (part != this) variants_.push_back(part);
    count_ = 0;
    for (size_t i = 0; i < variants_.size(); ++i)
        count_ = i == 0 ? variants_[i]->ViewVariantsCount() : std::min(count_, variants_[i]->ViewVariantsCount());
}

bool ViewWithVariants::TrySetViewVariant(int ind) {
    if (ind < 0 || ind >= count_) return false;
    bool all = true;
    // The call stands left of && so that a false `all` cannot short-circuit it.
    for (auto* part : variants_) all = part->TrySetViewVariant(ind) && all;
    if (all) current_ = ind;
    return all;
}

bool ViewWithVariants::SetRandomViewVariant() {
    if (count_ <= 0) return false;
    return TrySetViewVariant(Engine::Random::Range(0, count_));
}

}  // namespace Tovask::Helpers
