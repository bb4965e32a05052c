#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace Engine {

// A seeded random stream. Each Runtime keeps one global stream (Random below,
// default-seeded when the runtime starts);
// parts that need their own draws make a private one. The same seed gives
// the same draws on every machine: the ranges are mapped by hand rather than
// through the standard distributions, whose output is not fixed.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 5489u) : engine_(seed) {}
    // Also drops any scripted draws.
    void Seed(std::uint32_t seed);
    int Range(int minInclusive, int maxExclusive);         // min when max <= min
    float Range(float minInclusive, float maxInclusive);   // both ends can be drawn; min when max <= min
    float Value() { return Range(0.0f, 1.0f); }

    // Every draw from a non-empty range takes exactly one raw 32-bit value.
    // Tests: the next raw draws are taken from `draws`, in order,
    // before the generator's own. 0 gives a range's minimum, 0xFFFFFFFF the
    // float maximum (the last integer of an integer range).
    void ScriptDraws(std::vector<std::uint32_t> draws);

private:
    std::uint32_t NextBits();

    std::mt19937 engine_;
    std::deque<std::uint32_t> scripted_;
};

namespace Random {
void InitState(std::uint32_t seed);
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
float Value();
RandomStream& Global();
}  // namespace Random

}  // namespace Engine
