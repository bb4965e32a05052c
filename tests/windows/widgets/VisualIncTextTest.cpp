#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "windows/widgets/VisualIncText.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::VisualIncText;

struct Counting {
    const char* name;
    int from, to;
    float delay;
    // What the label shows at each change, and the seconds from the start to the last one.
    std::vector<std::string> shown;
    double lastAfter;
};

// A counting label on its own object.
class VisualIncTextFixture : public EngineTest {
protected:
    VisualIncTextFixture() {
        auto& object = *Engine::GameObject::Create("Counter");
        label = &object.AddComponent<Engine::Label>();
        text = &object.AddComponent<VisualIncText>();
    }
    // Runs frames of 1/100 s and notes every text the label takes, with the time of the last.
    std::vector<std::string> Watch(double seconds, double& lastAt) {
        std::vector<std::string> seen;
        for (int frame = 1; frame <= static_cast<int>(seconds * 100); ++frame) {
            Frames(1, 0.01);
            if (seen.empty() ? label->Text() != start : label->Text() != seen.back()) {
                seen.push_back(label->Text());
                lastAt = frame * 0.01;
            }
        }
        return seen;
    }

    Engine::Label* label = nullptr;
    VisualIncText* text = nullptr;
    std::string start;
};

class VisualIncTextTest : public VisualIncTextFixture, public ::testing::WithParamInterface<Counting> {};

TEST_P(VisualIncTextTest, CountsInAtMostThirtyTicksAfterItsDelay) {
    const Counting& c = GetParam();
    text->Init(c.from, c.delay);
    start = label->Text();
    EXPECT_EQ(start, std::to_string(c.from));
    text->StartIncAnimation(c.to);
    double lastAt = 0;
    EXPECT_EQ(Watch(3, lastAt), c.shown);
    EXPECT_NEAR(lastAt, c.lastAfter, 0.025);
}

std::vector<std::string> Steps(int from, int step, int count, int last) {
    std::vector<std::string> values;
    for (int i = 1; i <= count; ++i) values.push_back(std::to_string(from + step * i));
    values.push_back(std::to_string(last));
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, VisualIncTextTest,
    ::testing::Values(
        // One by one up: a tick every 0.07 s after the delay.
        Counting{"ThreeUpByOnes", 100, 103, 1.5f, {"101", "102", "103"}, 1.5 + 3 * 0.07},
        // 1000 in steps of 34, a frame each: 29 of them and a last 14.
        Counting{"ThousandUpInThirtyFrames", 0, 1000, 0.5f, Steps(0, 34, 29, 1000), 0.5 + 30 * 0.01},
        // Down by ones starts at once and ticks every frame.
        Counting{"TenDownWithoutDelay", 50, 40, 1.5f, {"49", "48", "47", "46", "45", "44", "43", "42", "41", "40"}, 0.11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisualIncTextFixture, TheShownValueOnlyRefreshesAndAFormatWrapsTheNumber) {
    text->Init(7, 1.5f, "x{0}");
    EXPECT_EQ(label->Text(), "x7");
    text->StartIncAnimation(7);
    Frames(1);
    EXPECT_EQ(label->Text(), "x7");
    EXPECT_EQ(text->Shown(), 7);
}

}  // namespace
}  // namespace Testing
