#include "windows/wheel/FortuneWheelSpinner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::FortuneWheelSpinner;
using Velmoran::Game::UI::KeyCurve;
using Velmoran::Game::UI::SpinnerState;

// A wheel of `sectors` whose arrow is bent by a peg within `band` degrees of it.
class FortuneWheelSpinnerTest : public EngineTest {
protected:
    // Set up on a template and copied, as the windows make theirs: the copy
    // reads its collision band from the curves as it is created.
    FortuneWheelSpinner& Wheel(int sectors, bool clockwise = true, float band = 4) {
        const auto original = Engine::GameObject::CreateTemplate("Spinner");
        auto& setUp = original->AddComponent<FortuneWheelSpinner>();
        setUp.sectorsCount = sectors;
        setUp.clockwise = clockwise;
        setUp.winSector = &Engine::GameObject::Create("WinSector", original.get())->AddComponent<Engine::CanvasGroup>();
        setUp.arrowTrfm = Engine::GameObject::Create("Arrow", original.get()).get();
        setUp.wheelTrfm = Engine::GameObject::Create("Wheel", original.get()).get();
        setUp.collidedAngleByDeg = KeyCurve({{-band, 0}, {0, 20}, {band, 0}});
        setUp.releasedAngleBySec = KeyCurve({{0, 20}, {0.3f, 0}});
        auto& spinner = *Engine::Instantiate(*original)->GetComponent<FortuneWheelSpinner>();
        highlight = spinner.winSector.Get();
        disc = spinner.wheelTrfm.Get();
        arrow = spinner.arrowTrfm.Get();
        spinner.Stopped = [this] { ++stops; };
        return spinner;
    }
    // Frames of 1/60 s until it rests, at most a minute.
    void RunToRest(FortuneWheelSpinner& wheel) {
        for (int i = 0; i < 3600 && wheel.State() != SpinnerState::STOPPED; ++i) Frames(1);
    }

    Engine::CanvasGroup* highlight = nullptr;
    Engine::GameObject* arrow = nullptr;
    Engine::GameObject* disc = nullptr;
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
// its highlight turns onto that sector: the sector's middle on the drawn
// wheel, within half a sector of the arrow, for any number of sectors and
// either way round.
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
                const float lit = highlight->Object().LocalRotation();
                EXPECT_NEAR(FortuneWheelSpinner::DeltaAngle(disc->LocalRotation() + (sector + 0.5f) * w, lit), 0, 1e-3)
                    << sectors << " sectors, sector " << sector << (clockwise ? "" : ", anticlockwise");
                EXPECT_LE(std::abs(FortuneWheelSpinner::DeltaAngle(0, lit)), w / 2)
                    << sectors << " sectors, sector " << sector << (clockwise ? "" : ", anticlockwise");
                Frames(20);
                EXPECT_FLOAT_EQ(highlight->Alpha(), 1);
            }
}

// A stop whose rest falls on a peg's band rolls back off it, then brakes
// with the same deceleration, so it rests as far outside the band's near
// edge as it would have rested inside: (edge - overlap) beyond it. A wide
// band can catch that roll again, at the peg before, and send the wheel
// forward once more. The stop is planned to rest just past a peg (drawn:
// the smallest deceleration, the first landing place); the wheel is then
// turned by hand so that the same motion ends `overlap` from that peg.
TEST_F(FortuneWheelSpinnerTest, AWheelStoppingOnAPegRollsBackOffItBeforeItRests) {
    struct Case {
        int sectors;
        bool clockwise;
        int sector;  // planned; its first peg is the one the wheel reaches
        float band;  // the pegs bend the arrow within this many degrees
        float overlap;
        float restOverlap;  // from the same peg
        int restSector;
        int reversals;
    };
    const std::vector<Case> cases{
        {8, true, 3, 4, -3, -5, 2, 1},     {8, true, 3, 4, 0, -8, 2, 1},      {8, true, 3, 4, 3, -11, 2, 1},
        {8, true, 3, 4, 6, 6, 3, 0},       {8, true, 3, 4, -6, -6, 2, 0},     {6, true, 2, 4, 3.5f, -11.5f, 1, 1},
        {6, true, 2, 4, 1, -9, 1, 1},      {10, true, 0, 4, 2, -10, 9, 1},    {10, true, 0, 4, -1, -7, 9, 1},
        {8, false, 5, 4, 2, -10, 5, 1},    {8, false, 5, 4, -2, -6, 5, 1},    {10, false, 7, 4, 3, -11, 7, 1},
        {10, true, 4, 10, 9, -23, 3, 2},   {10, false, 4, 10, 9, -23, 4, 2},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.sectors) + (c.clockwise ? " clockwise" : " anticlockwise") +
                                  ", overlap " + std::to_string(c.overlap) + ", band " + std::to_string(c.band);
        auto& wheel = Wheel(c.sectors, c.clockwise, c.band);
        stops = 0;
        wheel.StartRotation();
        Frames(30);
        Engine::Random::Global().ScriptDraws({0, 0});
        wheel.StopRotation(c.sector);
        const float w = 360.0f / static_cast<float>(c.sectors);
        const float peg = (c.clockwise ? 1.0f : -1.0f) * static_cast<float>(c.sector) * w;
        const float landing = (c.clockwise ? 1.0f : -1.0f) * (c.band + 1);  // past the peg the wheel reaches
        wheel.curAngle = FortuneWheelSpinner::DeltaAngle(0, wheel.curAngle + c.overlap - landing);
        int reversals = 0;
        bool straightWhileBraking = true;
        for (int i = 0; i < 3600 && wheel.State() != SpinnerState::STOPPED; ++i) {
            const SpinnerState before = wheel.State();
            Frames(1);
            if (before != SpinnerState::REVERSE && wheel.State() == SpinnerState::REVERSE) ++reversals;
            if (reversals % 2 == 1 && wheel.State() == SpinnerState::STOPPING && !wheel.HasArrowCollision())
                straightWhileBraking = straightWhileBraking && arrow->LocalRotation() == 0;
        }
        ASSERT_EQ(wheel.State(), SpinnerState::STOPPED) << label;
        EXPECT_EQ(stops, 1) << label;
        EXPECT_EQ(reversals, c.reversals) << label;
        // The band is left within a frame's turn, which the brake then adds.
        EXPECT_NEAR(FortuneWheelSpinner::DeltaAngle(peg, wheel.GetAngle()), c.restOverlap, 0.5) << label;
        EXPECT_FALSE(wheel.HasArrowCollision()) << label;
        EXPECT_EQ(wheel.GetCurSectorIndex(), c.restSector) << label;
        EXPECT_TRUE(straightWhileBraking) << label << ": the arrow is straight while the backward roll brakes";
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
