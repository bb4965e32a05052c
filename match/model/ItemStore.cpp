#include "match/model/ItemStore.h"

#include <utility>

namespace Velmoran::Game::Match {

namespace {
constexpr std::size_t PathCapacity = 32;
}

ItemHandle ItemStore::Create(const FieldItem& item) {
    return slots_.Create([&item](FieldItem& slot) {
        // Keep the slot's path storage: copy everything but the steps.
        std::vector<PathStep> steps = std::move(slot.Path.Steps);
        steps.reserve(PathCapacity);
        slot = item;
        slot.Path.Steps = std::move(steps);
        slot.Path.Clear();
    });
}

}  // namespace Velmoran::Game::Match
