#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/pieces/LevelPowerupView.h"
#include "match/view/BatFlight.h"
#include "match/view/ExplosionWave.h"
#include "match/view/LampRays.h"
#include "match/view/PowerupWaves.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/audio/AudioOutput.h"
#include "presentation/sound/SoundObjects.h"
#include "state/VelmoranGameState.h"
#include "tests/support/match/TestBoard.h"
#include "tests/match/view/DrawnTestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Testing::Grid;
using Velmoran::State::Common::PositionInfo;

// The clips started on it, in order.
class RecordingAudio final : public Engine::AudioOutput {
public:
    explicit RecordingAudio(std::shared_ptr<std::vector<std::string>> heard) : heard_(std::move(heard)) {}
    int Play(std::string_view clip, std::string_view, bool) override {
        heard_->emplace_back(clip);
        return static_cast<int>(heard_->size());
    }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetGroupVolume(std::string_view, float) override {}

private:
    std::shared_ptr<std::vector<std::string>> heard_;
};

// A drawn board whose sounds are heard through the shipped catalogue.
class PowerupSoundsTest : public Testing::EngineTest {
protected:
    PowerupSoundsTest() {
        auto options = Options();
        options.audio = std::make_unique<RecordingAudio>(heard);
        Restart(std::move(options));
        Container::TryCreate();
        Quenzal::Common::EnsureSoundManager();
        made = std::make_unique<Drawn>();
        Frames(2);
        heard->clear();
    }
    ~PowerupSoundsTest() override {
        made.reset();
        Container::Destroy();
    }

    struct Drawn {
        Testing::DrawnTestBoard board{{"ABCAB",
                                       "CbAhB",
                                       "ABtCl",
                                       "BCABA"}};
        LevelPowerupView powerups{board.view};
    };

    std::vector<std::string> HeardOver(float seconds) {
        heard->clear();
        Frames(static_cast<int>(std::ceil(seconds * 60)) + 1);
        return *heard;
    }

    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<Drawn> made;
};

// A bomb or rocket bangs as its impact lands, not before; a bat or a lamp
// goes off without a sound of its own.
TEST_F(PowerupSoundsTest, EachPowerupIsHeardAsItsImpactLands) {
    using Clips = std::vector<std::string>;
    struct Case {
        PositionInfo at;
        PowerupKind kind;
        float duration;
        Clips heard;
    };
    const Clips bomb{"Sounds/powerups/bomb"}, rocket{"Sounds/powerups/rocket"};
    for (const Case& c : {Case{{1, 2}, PowerupKind::BOMB, 0.2f, bomb}, Case{{3, 2}, PowerupKind::ROCKET_H, 0.2f, rocket},
                          Case{{3, 2}, PowerupKind::ROCKET_V, 0.2f, rocket}, Case{{2, 1}, PowerupKind::BAT, 0.75f, {}},
                          Case{{4, 1}, PowerupKind::LAMP, 1.5f, {}}}) {
        const PositionInfo region[] = {{0, 0}};
        made->powerups.PlayApplyAnim(made->board.test.board().ItemHandleAt(c.at), c.kind, c.at, region, c.duration);
        EXPECT_EQ(HeardOver(c.duration - 0.05f), Clips{}) << static_cast<int>(c.kind);
        EXPECT_EQ(HeardOver(0.1f), c.heard) << static_cast<int>(c.kind);
    }
}

// A rocket or bomb combo's blast bangs once for each kind it joins, as it
// goes off once the two have combined (0.3 s).
TEST_F(PowerupSoundsTest, EachComboBlastIsHeardAsItGoesOff) {
    using Clips = std::vector<std::string>;
    struct Case {
        PowerupsComboKind combo;
        Clips heard;
    };
    for (const Case& c : {Case{PowerupsComboKind::ROCKET_ROCKET, {"Sounds/powerups/rocket"}},
                          Case{PowerupsComboKind::BOMB_ROCKET, {"Sounds/powerups/bomb", "Sounds/powerups/rocket"}},
                          Case{PowerupsComboKind::BOMB_BOMB, {"Sounds/powerups/bomb"}}}) {
        made->powerups.ShowComboExplosion(c.combo, {1, 2}, {2, 2});
        EXPECT_EQ(HeardOver(0.25f), Clips{}) << static_cast<int>(c.combo);
        Clips blast = HeardOver(0.1f);
        std::sort(blast.begin(), blast.end());
        EXPECT_EQ(blast, c.heard) << static_cast<int>(c.combo);
        Frames(60);
    }
}

// The pushes of a wave on a board written as text: '*' the centre, '#' no
// cell, '.' not pushed; a pushed cell shows its push's direction as on a
// numeric keypad, the nearest of eight (6 right, 9 up and right, 8 up, ...
// 3 down and right).
Grid PushedCells(Testing::TestBoard& test, const ExplosionWave& wave, PositionInfo center) {
    const Field& field = test.board().GetField();
    std::vector<CellPush> pushes;
    wave.ApplyOnField(center, field, pushes);
    Grid grid;
    for (int row = field.Rows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < field.Cols(); ++col) {
            char c = field.HasWayCell({col, row}) ? '.' : '#';
            if (PositionInfo{col, row} == center) c = '*';
            for (const CellPush& push : pushes) {
                if (push.Pos != PositionInfo{col, row}) continue;
                // The nearest of the eight directions, counterclockwise from the right.
                const int sector = static_cast<int>(std::lround(std::atan2(push.Force.y, push.Force.x) / (M_PI / 4)));
                c = "69874123"[(sector + 8) % 8];
            }
            line += c;
        }
        grid.push_back(line);
    }
    return grid;
}

// Every wave pushes what stands round what its powerup clears, away from
// it; at the board's edges and holes the cells it lacks are passed over.
TEST(ExplosionWaveTest, EachKindPushesTheCellsRoundWhatItClears) {
    Testing::TestBoard test{{.shape = {"AAAAAAA",
                                             "AAAAAAA",
                                             "AA#AAAA",
                                             "AAAAAAA",
                                             "AAAAAAA",
                                             "AAAAAAA"}}};
    struct Case {
        const char* name;
        const ExplosionWave& wave;
        PositionInfo center;
        Grid pushed;
    };
    const Case cases[] = {
        {"bomb in a corner", PowerupWaves::Explosion(PowerupKind::BOMB), {0, 0},
         {".......",
          ".......",
          "88#....",
          "..99...",
          "...6...",
          "*..6..."}},
        {"rocket along the top", PowerupWaves::Explosion(PowerupKind::ROCKET_H), {3, 5},
         {"...*...",
          "2222222",
          "..#....",
          ".......",
          ".......",
          "......."}},
        {"rocket up the right edge", PowerupWaves::Explosion(PowerupKind::ROCKET_V), {6, 2},
         {".....4.",
          ".....4.",
          "..#..4.",
          ".....4*",
          ".....4.",
          ".....4."}},
        {"bat's take-off at the bottom", PowerupWaves::BatTakeOff(), {3, 0},
         {".......",
          ".......",
          "..#....",
          "..789..",
          ".77.99.",
          ".4.*.6."}},
        {"ray next to a hole", PowerupWaves::SingleHit(), {2, 2},
         {".......",
          ".......",
          ".7#9...",
          ".4*6...",
          ".123...",
          "......."}},
    };
    for (const Case& c : cases) EXPECT_EQ(PushedCells(test, c.wave, c.center), c.pushed) << c.name;
}

// A rocket combo pushes the rows and columns beside the cross it clears;
// a push from the side is stronger than one from a corner, and those
// farther from the centre come later.
TEST(ExplosionWaveTest, CombosPushBesideWhatTheyClearTheFarthestLast) {
    Testing::TestBoard test{{.shape = {"AAAAA", "AAAAA", "AAAAA", "AAAAA", "AAAAA"}}};
    EXPECT_EQ(PushedCells(test, PowerupWaves::Combo(PowerupsComboKind::ROCKET_ROCKET), {2, 2}),
              (Grid{".4.6.",
                    "87.98",
                    "..*..",
                    "21.32",
                    ".4.6."}));
    std::vector<CellPush> pushes;
    PowerupWaves::Combo(PowerupsComboKind::ROCKET_ROCKET).ApplyOnField({2, 2}, test.board().GetField(), pushes);
    const auto at = [&](PositionInfo pos) {
        for (const CellPush& push : pushes)
            if (push.Pos == pos) return push;
        return CellPush{};
    };
    EXPECT_LT(at({1, 3}).Delay, at({0, 3}).Delay);
    EXPECT_GT(at({0, 3}).Force.Length(), ExplosionWave::CornerForce);
    EXPECT_TRUE(PowerupWaves::Combo(PowerupsComboKind::BAT_BAT).Forces.empty());
}

// A bat's flight: 16 points from its cell onto its target, swinging out to
// one side and turning in, to the other side for a bat starting on the left;
// a bat hitting its own cell goes nowhere.
TEST(BatFlightTest, TheBatSpiralsOntoItsTargetTurningByWhereItStarts) {
    const Engine::Vec2 start{2.1f, 0}, end{0, 0};
    const auto right = BatFlight::Path(start, end, false);
    const auto left = BatFlight::Path(start, end, true);
    ASSERT_EQ(right.size(), 16u);
    EXPECT_NEAR(right.front().x, start.x, 1e-4f);
    EXPECT_NEAR(right.front().y, start.y, 1e-4f);
    EXPECT_EQ(right.back(), (Engine::Vec3{end.x, end.y, 0}));
    for (std::size_t i = 1; i < right.size(); ++i) {
        EXPECT_LE(Engine::Vec2(right[i].x, right[i].y).Length(), Engine::Vec2(right[i - 1].x, right[i - 1].y).Length() + 1e-4f)
            << "point " << i << " never farther from the target";
        EXPECT_NEAR(left[i].x, right[i].x, 1e-4f);
        EXPECT_NEAR(left[i].y, -right[i].y, 1e-4f) << "point " << i << " mirrored";
    }
    EXPECT_GT(right[3].y, 0.3f) << "it swings out of the straight line";
    EXPECT_EQ(BatFlight::Path(end, end, false).size(), 2u);
}

// Each ray leaves within the lamp's first second and travels 0.3 s to
// 0.5 s; its boom lasts until the lamp ends at 1.5 s, for 20 rays or none.
TEST(LampRaysTest, EveryBoomEndsAsTheLampEnds) {
    Engine::RandomStream random(3);
    const std::vector<Engine::Vec2> targets(20, Engine::Vec2{1, 1});
    const auto rays = LampRays::Draw(targets, random);
    ASSERT_EQ(rays.size(), 20u);
    for (const LampRays::Ray& ray : rays) {
        EXPECT_GE(ray.at, 0.0f);
        EXPECT_LE(ray.at, 1.0f);
        EXPECT_GE(ray.travel, LampRays::TravelMin);
        EXPECT_LE(ray.travel, LampRays::TravelMax);
        EXPECT_FLOAT_EQ(ray.at + ray.travel + ray.BoomDuration(), LampRays::Duration);
    }
    EXPECT_TRUE(LampRays::Draw({}, random).empty());
}

}  // namespace
