#pragma once
#include <span>
#include <utility>

#include "platform/Random.h"

namespace Velmoran::Game::Match {

// The level's logic draws (spawn choice, shuffles, spawn order) come from one
// seeded stream the level owns, so a seed and a list of actions replay the
// same board. These mirror the shared random helpers on that stream.

// For each index from the first, exchanged with a draw over the whole list.
template <class T>
void ShuffleList(Engine::RandomStream& random, std::span<T> list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = random.Range(0, count);
        using std::swap;
        if (j != i) swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace Velmoran::Game::Match
