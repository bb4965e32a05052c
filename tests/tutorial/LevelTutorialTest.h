#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "match/model/DirectionExtensions.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "state/tutorial/TutorialController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/match/BoardText.h"
#include "tutorial/LevelTutorials.h"
#include "tests/match/flow/RunningLevel.h"

namespace TutorialTesting {

// A shipped level started with its tutorial, from a fixed seed.
class LevelTutorialTest : public Testing::EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
    using LevelStarter = Velmoran::Game::Match::LevelStarter;
    using PositionInfo = Velmoran::State::Common::PositionInfo;
    static constexpr uint32_t kSeed = 20261226u;
    // The first level's board from that seed, as its tutorial opens.
    static constexpr const char* kFirstLevelStart =
        "GPPBAGG\n"
        "BGAGABP\n"
        "BBAGGAG\n"
        "GBBPPBP\n"
        "AGBAGBG\n"
        "BPAPAPB\n"
        "GBABAPB\n";

    ~LevelTutorialTest() override { Container::Destroy(); }

    // `extra` runs once the tutorials are added to the scene being built;
    // `windowed` draws the board (without a display).
    void Start(const std::string& level, bool windowed, std::function<void()> extra = {}) {
        Velmoran::RegisterGameScenes(
            {.consentScreen = {},
             .titleScreen = {},
             .soundObjects = {},
             .levelScene = Velmoran::Game::Match::LevelSceneBuilder(
                 {.seed = kSeed, .windowed = windowed, .tutorial = [this, extra](Velmoran::Game::Match::LevelStarter& level) {
                      step_ = Velmoran::Game::Tutorial::AddLevelTutorials(level);
                      if (extra) extra();
                      return step_;
                  }})});
        Container::TryCreate();
        Velmoran::State::LevelController::Instance()->StartLevel(level, true, {}, Velmoran::State::LoadingMode::Tip);
    }
    // Until the board takes a move and the step routine has run.
    void RunUntilWaiting() {
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
        Frames(3);
    }
    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }
    static Velmoran::State::TutorialController& Tutorials() { return *Velmoran::State::TutorialController::Instance(); }
    // "tutorial:step", or "idle".
    static std::string Where() {
        if (!Tutorials().IsTutorialActive()) return "idle";
        return Tutorials().CurTutorialName() + ":" + std::to_string(Tutorials().CurStepIndex());
    }
    // The board, top row first; '#' is no cell, '.' an empty one.
    static std::string Board() {
        return Testing::Joined(Testing::BoardText(*Testing::RunningLevel()->GetBoard(), Testing::ShippedItemChar));
    }
    static void Swap(PositionInfo pos, Velmoran::Game::Match::Direction dir) {
        const Velmoran::Game::Match::Field& field = Testing::RunningLevel()->GetBoard()->GetField();
        Testing::RunningLevel()->HandleSwap(
            field.CellIndexAt(pos),
            field.CellIndexAt(pos + Velmoran::Game::Match::DirectionExtensions::GetOffset(dir)));
    }

    std::shared_ptr<Velmoran::Game::Match::ITutorialStep> step_;
};

}  // namespace TutorialTesting
