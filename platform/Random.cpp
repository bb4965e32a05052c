#include "platform/Random.h"

#include <algorithm>
#include <limits>

#include "platform/internal/RuntimeImpl.h"

namespace Engine {

void RandomStream::Seed(std::uint32_t seed) {
    engine_.seed(seed);
    scripted_.clear();
}

std::uint32_t RandomStream::NextBits() {
    if (scripted_.empty()) return static_cast<std::uint32_t>(engine_());
    const std::uint32_t bits = scripted_.front();
    scripted_.pop_front();
    return bits;
}

// Multiply-and-shift: exactly one draw per call, 0 gives min and the top
// draw gives max - 1. The unevenness is below span / 2^32, invisible for the
// game's ranges.
int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const auto offset = static_cast<std::int64_t>((std::uint64_t{NextBits()} * span) >> 32);
    return static_cast<int>(minInclusive + offset);
}

// The draw divided by the largest draw is a fraction in [0, 1] that reaches
// both ends; the interpolation gives exactly min at 0 and exactly max at 1.
float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    const double t = NextBits() / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    const double value = minInclusive * (1.0 - t) + maxInclusive * t;
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

void RandomStream::ScriptDraws(std::vector<std::uint32_t> draws) {
    scripted_.insert(scripted_.end(), draws.begin(), draws.end());
}

namespace Random {

RandomStream& Global() { return Runtime::Current().impl().random; }

void InitState(std::uint32_t seed) { Global().Seed(seed); }
int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
float Value() { return Global().Value(); }

}  // namespace Random
}  // namespace Engine
