#pragma once
#include <memory>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "match/flow/ILevelImpacts.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/model/MatchStep.h"
#include "match/pieces/blockers/BlockerTouchFlow.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "match/pieces/powerups/IWinStreakController.h"
#include "match/pieces/powerups/Powerups.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "match/pieces/powerups/WinStreakDial.h"
#include "platform/Component.h"
#include "tests/core/logging/LoggingTest.h"
#include "tests/match/pieces/WinStreakStandIn.h"
#include "tests/support/match/BlockerBoard.h"

namespace Testing {

// The level's impact step as the powerups see it: takes what an impact
// clears off at once, waits the delay, lets the real blockers take their
// hits and records every call with the game time it came.
class FakeLevel final : public Velmoran::Game::Match::ILevelImpacts {
public:
    struct Impact {
        double At = 0;
        std::vector<PositionInfo> Region;
        bool Matched = false;
        float Delay = 0;
    };

    FakeLevel(BlockerBoard& board, Velmoran::Game::Match::YarnSpreading& spreading);

    Engine::Routine HandleImpactedCells(std::vector<PositionInfo> region, bool matched, float delay) override;
    void PlaceMatchedItem(Velmoran::Game::Match::ItemHandle item, PositionInfo pos, float delay) override;
    bool LevelWon() const override { return Won; }
    Engine::Component& Host() override { return *host_; }

    bool Won = false;
    std::vector<Impact> Impacts;
    std::vector<PositionInfo> Credited;  // colour items a combo took off for a powerup

private:
    BlockerBoard* board_;
    Engine::Component* host_;
    Velmoran::Game::Match::MatchStep step_;
    Velmoran::Game::Match::BlockerTouchFlow flow_;
};

// Every powerup activation and combo published, with the game time.
class PowerupJournal {
public:
    struct Activation {
        Velmoran::Game::Match::PowerupKind Kind;
        Velmoran::State::Common::PositionInfo Pos;
        float Delay;
        double At;
    };
    struct Combo {
        Velmoran::Game::Match::PowerupsComboKind Kind;
        Velmoran::State::Common::PositionInfo Pos;
        float Delay;
    };

    PowerupJournal();
    PowerupJournal(const PowerupJournal&) = delete;
    PowerupJournal& operator=(const PowerupJournal&) = delete;
    void OnActivated(const Tovask::Events::Level_PowerupActivated& e);
    void OnCombo(const Tovask::Events::Level_PowerupsComboActivated& e);
    void OnMatched(const Tovask::Events::Level_ItemMatched& e) { Matched.push_back(e.Pos); }

    std::vector<Activation> Activations;
    std::vector<Combo> Combos;
    std::vector<Velmoran::State::Common::PositionInfo> Matched;

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

// A level board (see BlockerBoard.h for the notation) with its goals, ids,
// yarn, generator, the fake impact step and the powerup engine. Needs a
// running engine.
class PowerupsLevel {
public:
    // `goals`: goal ids of the level, each wanting 10.
    explicit PowerupsLevel(const Grid& grid, std::vector<std::string> goals = {}, unsigned seed = 7);

    BlockerBoard& board() { return board_; }
    Velmoran::Game::Match::Board& model() { return board_.board(); }
    Velmoran::Game::Match::Powerups& powerups() { return powerups_; }
    Velmoran::Game::Match::PowerupsGenerator& generator() { return generator_; }
    FakeLevel& level() { return level_; }
    Testing::WinStreakStandIn& winStreak() { return winStreak_; }
    Velmoran::Game::Match::WinStreakDial& dial() { return dial_; }
    int Cell(int col, int row);
    Grid Text() const { return board_.Text(); }
    Engine::RoutineHandle Start(Engine::Routine routine) { return level_.Host().StartRoutine(std::move(routine)); }

private:
    BlockerBoard board_;
    Velmoran::Game::Match::LevelGoals goals_;
    Velmoran::Game::Match::ItemIdGenerator ids_;
    Velmoran::Game::Match::YarnSpreading spreading_;
    Testing::WinStreakStandIn winStreak_;
    Velmoran::Game::Match::WinStreakDial dial_;
    Velmoran::Game::Match::PowerupsGenerator generator_;
    Velmoran::Game::Match::IPowerupView view_;
    FakeLevel level_;
    Velmoran::Game::Match::Powerups powerups_;
};

// Tests of powerup flows, in millisecond frames so that the game times seen
// are the due times, within Frame.
class PowerupFlowTest : public LoggingTest {
protected:
    static constexpr double Frame = 0.0015;
    void RunUntilIdle() { runtime().RunUntilIdle(60, 0.001); }
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 1000 + 0.5), 0.001); }
};

}  // namespace Testing
