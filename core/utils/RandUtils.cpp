/*
 * Draws integers, floats, booleans and random signs from the engine's generator, whose state Init
 * sets. An empty or reversed range is logged and answered with min without a draw, so it leaves
 * the sequence unchanged.
 */
#include "core/utils/RandUtils.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "platform/Random.h"

namespace Quenzal::Utils::RandUtils {

namespace {
bool Contains(int value, std::span<const int> collection) {
    return std::find(collection.begin(), collection.end(), value) != collection.end();
}

// False when the exclusions cover every value of [min, max).
bool IsExclusionsCorrect(int min, int max, std::span<const int> exclusions) {
    // Fewer exclusions than values cannot cover the range. Otherwise the scan decides, since
    // duplicates or outside values may inflate the count: {0, 0, 1} still leaves 2 free in [0, 3).
    if (static_cast<long long>(exclusions.size()) < static_cast<long long>(max) - min) return true;
    for (int v = min; v < max; ++v)
        if (!Contains(v, exclusions)) return true;
    return false;
}

void LogWrongRange() { Log::TraceError(LogTag::Utils, "RandUtils. GetRandom. Wrong diapason!"); }
}  // namespace

void Init(std::uint32_t seed) { Engine::Random::InitState(seed); }

bool GetRandomBool() { return Engine::Random::Range(0, 2) == 0; }

int GetRandomInt(int min, int max) {
    // Widened before subtracting, because INT_MIN - 1 would overflow an int.
    if (static_cast<long long>(max) - 1 < min) {
        LogWrongRange();
        return min;
    }
    return Engine::Random::Range(min, max);
}

int GetRandomInt(int min, int max, std::span<const int> exclusions) {
    if (static_cast<long long>(max) - 1 < min) {
        LogWrongRange();
        return min;
    }
    if (!IsExclusionsCorrect(min, max, exclusions)) {
        Log::TraceError(LogTag::Utils, "RandUtils. GetRandom. Wrong exclusions!");
        return GetRandomInt(min, max);
    }
    int value;
    // Ends because the check above found a free value; each rejected draw still advances the
    // generator.
    do value = GetRandomInt(min, max);
    while (Contains(value, exclusions));
    return value;
}

float GetRandomFloat(float min, float max) {
    if (min > max) {
        LogWrongRange();
        return min;
    }
    return Engine::Random::Range(min, max);
}

int GetSameOrNegative(int value, float sameChance) {
    // A chance of 0 always negates, as no draw is below 0.
    return Engine::Random::Range(0.0f, 1.0f) < sameChance ? value : -value;
}

float GetSameOrNegative(float value, float sameChance) {
    return Engine::Random::Range(0.0f, 1.0f) < sameChance ? value : -value;
}

}  // namespace Quenzal::Utils::RandUtils
