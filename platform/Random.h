#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// A seeded random stream. The engine keeps one global stream (Random below);
// parts that need their own draws make a private one.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);         // min when max <= min
    float Range(float minInclusive, float maxInclusive);   // both ends can be drawn
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

namespace Random {
void InitState(std::uint32_t seed);
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
float Value();
RandomStream& Global();
}  // namespace Random

}  // namespace Engine
