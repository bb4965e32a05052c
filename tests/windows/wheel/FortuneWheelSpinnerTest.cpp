#include "windows/wheel/FortuneWheelSpinner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::FortuneWheelSpinner;
using Velmoran::Game::UI::KeyCurve;
using Velmoran::Game::UI::SpinnerState;

// A wheel of `sectors` whose arrow is bent by a peg within 4 degrees of it.
class FortuneWheelSpinnerTest : public EngineTest {
protected:
    FortuneWheelSpinner& Wheel(int sectors, bool clockwise = true) {
        auto& object = *Engine::GameObject::Create("Spinner");
        highlight = &Engine::GameObject::Create("WinSector", &object)->AddComponent<Engine::CanvasGroup>();
        auto& spinner = object.AddComponent<FortuneWheelSpinner>();
        spinner.sectorsCount = sectors;
        spinner.clockwise = clockwise;
        spinner.winSector = highlight;
        spinner.collidedAngleByDeg = KeyCurve({{-4, 0}, {0, 20}, {4, 0}});
        spinner.releasedAngleBySec = KeyCurve({{0, 20}, {0.3f, 0}});
        spinner.Stopped = [this] { ++stops; };
        Frames(1);  // created: the collision band is read from the curve
        return spinner;
    }
    // Frames of 1/60 s until it rests, at most a minute.
    void RunToRest(FortuneWheelSpinner& wheel) {
        for (int i = 0; i < 3600 && wheel.State() != SpinnerState::STOPPED; ++i) Frames(1);
    }

    Engine::CanvasGroup* highlight = nullptr;
    int stops = 0;
};

TEST_F(FortuneWheelSpinnerTest, TheSectorUnderTheArrowFollowsTheAngleForEachSectorCount) {
    struct Case {
        int sectors;
        float angle;
        int index;
    };
    const std::vector<Case> cases{
        {8, 10, 0},   {8, 100, 2},  {8, -10, 7},  {8, 0, 7},    {8, 180, 4},  {8, 44.9f, 0},
        {6, 10, 0},   {6, 61, 1},   {6, -59, 5},  {6, 179, 2},  {6, -179, 3}, {10, 10, 0},
        {10, 37, 1},  {10, -10, 9}, {10, 180, 5}, {10, -100, 7},
    };
    for (const Case& c : cases) {
        auto& wheel = Wheel(c.sectors);
        wheel.curAngle = c.angle;
        EXPECT_EQ(wheel.GetCurSectorIndex(), c.index) << c.sectors << " sectors at " << c.angle;
        wheel.clockwise = false;
        wheel.curAngle = -c.angle;
        EXPECT_EQ(wheel.GetCurSectorIndex(), c.index) << "anticlockwise, " << c.sectors << " sectors at " << -c.angle;
    }
}

// The wheel comes to rest on the sector it is told, clear of the pegs, and
// its highlight turns onto that sector: (index + 0.5) sector angles less the
// wheel's angle, for any number of sectors.
TEST_F(FortuneWheelSpinnerTest, AStoppedWheelRestsOnItsSectorAndLightsThatSector) {
    for (const int sectors : {6, 8, 10})
        for (const bool clockwise : {true, false})
            for (int sector = 0; sector < sectors; sector += 3) {
                auto& wheel = Wheel(sectors, clockwise);
                stops = 0;
                wheel.StartRotation();
                Frames(30);
                EXPECT_EQ(wheel.State(), SpinnerState::ROTATING);
                wheel.StopRotation(sector);
                RunToRest(wheel);
                ASSERT_EQ(wheel.State(), SpinnerState::STOPPED);
                EXPECT_EQ(stops, 1);
                EXPECT_EQ(wheel.GetCurSectorIndex(), sector) << sectors << " sectors";
                EXPECT_FALSE(wheel.HasArrowCollision());
                const float w = 360.0f / static_cast<float>(sectors);
                EXPECT_NEAR(highlight->Object().LocalRotation(), (sector + 0.5f) * w - wheel.GetAngle(), 1e-3)
                    << sectors << " sectors, sector " << sector;
                Frames(20);
                EXPECT_FLOAT_EQ(highlight->Alpha(), 1);
            }
}

// With the defaults the wheel turns at 120 degrees a second, and braking
// from full speed takes 8 to 12 seconds (480 to 720 degrees); before
// braking it turns on at full speed for less than a turn.
TEST_F(FortuneWheelSpinnerTest, BrakingTakesTheTimeOfTheDecelerationRange) {
    auto& wheel = Wheel(8);
    wheel.StartRotation();
    Frames(60);
    EXPECT_NEAR(FortuneWheelSpinner::DeltaAngle(0, wheel.GetAngle()), 120, 0.5);
    wheel.StopRotation(3);
    int frames = 0;
    for (; frames < 3600 && wheel.State() != SpinnerState::STOPPED; ++frames) Frames(1);
    const double seconds = frames / 60.0;
    EXPECT_GE(seconds, 8 - 0.1);
    EXPECT_LE(seconds, 12 + 3 + 0.1);
    EXPECT_EQ(wheel.GetCurSectorIndex(), 3);
}

}  // namespace
}  // namespace Testing
