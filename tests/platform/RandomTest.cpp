/*
 * Checks the random streams: repeatable from a seed, exact at the ends of a range, and independent
 * of one another. ScriptDraws feeds chosen raw draws ahead of the generator, which lets a test hit
 * the extremes that chance would rarely reach. The later tests cover the global stream, whose
 * state belongs to the running engine.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "platform/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::RandomStream;
namespace Random = Engine::Random;

// The largest raw draw; paired with 0 it reaches both ends of a range.
constexpr std::uint32_t kTopDraw = std::numeric_limits<std::uint32_t>::max();

// Mixes integer and float draws so that a comparison covers both from one stream. Integers this
// small convert to float exactly.
std::vector<float> Draws(RandomStream& stream, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(static_cast<float>(stream.Range(-1000, 1000)));
        draws.push_back(stream.Range(-5.0f, 5.0f));
    }
    return draws;
}

TEST(RandomStreamTest, SameSeedGivesTheSameDraws) {
    RandomStream a(42);
    RandomStream b(42);
    RandomStream c(43);
    const auto first = Draws(a, 50);
    EXPECT_EQ(first, Draws(b, 50));
    EXPECT_NE(first, Draws(c, 50));

    a.Seed(42);
    EXPECT_EQ(first, Draws(a, 50));
}

TEST(RandomStreamTest, IntegerRangeExcludesItsMaximum) {
    RandomStream stream(7);
    std::array<int, 4> counts{};
    for (int i = 0; i < 40000; ++i) {
        const int value = stream.Range(10, 14);
        ASSERT_GE(value, 10);
        ASSERT_LT(value, 14);
        ++counts[value - 10];
    }
    // 40000 draws over 4 values average 10000 each. The fixed seed makes the counts repeatable,
    // and 500 is several times the expected spread of about 87.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomStreamTest, EmptyOrReversedIntegerRangeGivesMin) {
    RandomStream stream;
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, 3), 5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(stream.Range(0, 1), 0);
}

TEST(RandomStreamTest, ScriptedDrawsReachBothEndsOfEachRange) {
    struct Case {
        float min, max;
    };
    // Float ranges include their maximum, and the ends must match exactly despite rounding. 3.4e38
    // lies close to the largest float, where careless arithmetic would overflow.
    for (const Case c : {Case{0, 1}, Case{-5, 5}, Case{0.1f, 0.3f}, Case{0, 3.4e38f}, Case{-7, -2}}) {
        RandomStream stream;
        stream.ScriptDraws({0, kTopDraw});
        EXPECT_EQ(stream.Range(c.min, c.max), c.min) << c.min << " " << c.max;
        EXPECT_EQ(stream.Range(c.min, c.max), c.max) << c.min << " " << c.max;
    }
    RandomStream stream;
    stream.ScriptDraws({0, kTopDraw});
    EXPECT_EQ(stream.Range(-3, 9), -3);
    // Integer ranges exclude the maximum, so the top draw gives 8, not 9.
    EXPECT_EQ(stream.Range(-3, 9), 8);
}

TEST(RandomStreamTest, FloatDrawsStayInsideTheRange) {
    RandomStream stream(3);
    for (int i = 0; i < 10000; ++i) {
        const float value = stream.Range(0.25f, 0.75f);
        ASSERT_GE(value, 0.25f);
        ASSERT_LE(value, 0.75f);
    }
    EXPECT_EQ(stream.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(stream.Range(2.0f, 1.0f), 2.0f);
}

TEST(RandomStreamTest, WidestIntegerRangeWorks) {
    RandomStream stream;
    stream.ScriptDraws({0, kTopDraw});
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    EXPECT_EQ(stream.Range(lo, hi), lo);
    // The width, 4294967295, does not fit in an int, so plain int subtraction would overflow.
    EXPECT_EQ(stream.Range(lo, hi), hi - 1);
}

TEST(RandomStreamTest, ScriptRunsOutIntoTheGeneratorAndReseedingDropsIt) {
    RandomStream scripted(9);
    RandomStream plain(9);
    scripted.ScriptDraws({kTopDraw});
    EXPECT_EQ(scripted.Value(), 1.0f);
    // Equal to the first value of plain, so the scripted draw did not advance the generator.
    EXPECT_EQ(scripted.Value(), plain.Value());

    scripted.ScriptDraws({kTopDraw, kTopDraw});
    // Without the drop, the next value would be the scripted 1.0.
    scripted.Seed(9);
    plain.Seed(9);
    EXPECT_EQ(scripted.Value(), plain.Value());
}

using GlobalRandomTest = Testing::EngineTest;

TEST_F(GlobalRandomTest, InitStateMakesTheGlobalStreamRepeatable) {
    Random::InitState(1);
    const int i = Random::Range(0, 1000);
    const float f = Random::Range(0.0f, 10.0f);
    const float v = Random::Value();
    Random::InitState(1);
    EXPECT_EQ(Random::Range(0, 1000), i);
    EXPECT_EQ(Random::Range(0.0f, 10.0f), f);
    EXPECT_EQ(Random::Value(), v);
}

TEST_F(GlobalRandomTest, PrivateStreamsDoNotDisturbTheGlobalOne) {
    Random::InitState(5);
    // The comma operator discards the first draw and keeps the second.
    const float expected = (Random::Value(), Random::Value());
    Random::InitState(5);
    Random::Value();
    // The same seed on purpose: if the streams shared state, the next global value would not be
    // the second draw.
    RandomStream own(5);
    own.Value();
    EXPECT_EQ(Random::Value(), expected);
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

// The stream belongs to the runtime: a restart starts from the default seed,
// whatever the last run drew.
TEST(RuntimeRandomTest, EachRuntimeStartsItsOwnDefaultSeededStream) {
    const float expected = RandomStream().Value();
    for (int run = 0; run < 2; ++run) {
        const Engine::Runtime runtime;
        EXPECT_EQ(Random::Value(), expected) << "run " << run;
        // Moves the stream on, so state carried into the second run would show as a different
        // value.
        Random::Value();
    }
}

}  // namespace
