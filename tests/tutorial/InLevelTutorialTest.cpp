#include "tutorial/InLevelTutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "events/EventManager.h"
#include "match/flow/LevelStarter.h"
#include "match/flow/input/TutorialGate.h"
#include "match/model/DirectionExtensions.h"
#include "match/pieces/LevelScene.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "state/tutorial/TutorialController.h"
#include "tests/support/EngineTest.h"
#include "tutorial/LevelTutorials.h"
#include "tutorial/TutorialStepWindow.h"
#include "windows/WindowTemplate.h"

namespace TutorialTesting {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::Game::Tutorial::AddLevelTutorials;
using Velmoran::Game::Tutorial::TutorialStepWindow;
using Velmoran::State::TutorialController;
using Velmoran::State::Common::PositionInfo;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

constexpr uint32_t kSeed = 20261226u;

// How many Level_Started the bus carried.
struct StartsHeard {
    StartsHeard() { Quenzal::Events::EventManager::Subscribe<Tovask::Events::Level_Started>(this, &StartsHeard::On); }
    ~StartsHeard() { Quenzal::Events::EventManager::Unsubscribe<Tovask::Events::Level_Started>(this, &StartsHeard::On); }
    void On(const Tovask::Events::Level_Started&) { ++count; }
    int count = 0;
};

class InLevelTutorialTest : public Testing::EngineTest {
protected:
    ~InLevelTutorialTest() override { Container::Destroy(); }

    // The first level, headless, with its tutorial; `extra` runs as its scene is built.
    void Start(std::function<void()> extra = {}) {
        Velmoran::RegisterGameScenes(
            {.consentScreen = {},
             .titleScreen = {},
             .soundObjects = {},
             .levelScene = LevelSceneBuilder({.seed = kSeed, .tutorial = [this, extra] {
                                                  step_ = AddLevelTutorials();
                                                  if (extra) extra();
                                                  return step_;
                                              }})});
        Container::TryCreate();
        Velmoran::State::LevelController::Instance()->StartLevel("level_001_01", true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
    }
    // Until the board takes a move and the step routine has run.
    void RunUntilWaiting() {
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
        Frames(3);
    }
    static bool Waiting() { return LevelStarter::Instance() && LevelStarter::Instance()->IsWaitingForMove(); }
    static TutorialController& Tutorials() { return *TutorialController::Instance(); }
    static std::string Where() {
        if (!Tutorials().IsTutorialActive()) return "idle";
        return Tutorials().CurTutorialName() + ":" + std::to_string(Tutorials().CurStepIndex());
    }
    // The text of the one open panel; empty when none is.
    static std::string OpenPanelText() {
        for (const TutorialStepWindow* panel : TutorialStepWindow::Instances())
            if (panel->IsOpened()) return panel->Text();
        return {};
    }
    // A board item as one letter.
    static char ItemChar(const std::string& kind) {
        static const std::pair<const char*, char> Chars[] = {
            {"apple", 'A'}, {"pumpkin", 'P'}, {"agaric", 'G'}, {"blackberry", 'B'}, {"raspberry", 'R'},
            {"bomb", 'b'},  {"rocket_h", 'h'}, {"rocket_v", 'v'}, {"bat", 't'},       {"lamp", 'l'}};
        for (const auto& [name, c] : Chars)
            if (kind == name) return c;
        return '?';
    }
    // The board, top row first; '#' is no cell, '.' an empty one.
    static std::string Board() {
        const auto& board = *LevelStarter::Instance()->GetBoard();
        const Field& field = board.GetField();
        std::ostringstream text;
        for (int row = field.Rows() - 1; row >= 0; --row) {
            for (int col = 0; col < field.Cols(); ++col) {
                const int cell = field.CellIndexAt({col, row});
                const FieldItem* item = cell < 0 ? nullptr : board.ItemInCell(cell);
                text << (cell < 0 ? '#' : item ? ItemChar(board.Kinds().Name(item->Id)) : '.');
            }
            text << "\n";
        }
        return text.str();
    }
    static void Swap(PositionInfo pos, Direction dir) {
        const Field& field = LevelStarter::Instance()->GetBoard()->GetField();
        LevelStarter::Instance()->HandleSwap(field.CellIndexAt(pos),
                                             field.CellIndexAt(pos + DirectionExtensions::GetOffset(dir)));
    }
    // Which of these swipes the gate lets through now.
    std::vector<bool> Allowed(const std::vector<std::pair<PositionInfo, Direction>>& swipes) const {
        std::vector<bool> allowed;
        for (const auto& [pos, dir] : swipes) allowed.push_back(TutorialGate::AllowsSwipe(*step_, pos, dir));
        return allowed;
    }
    static std::string SavedTutorial() {
        pugi::xml_document save;
        Quenzal::State::GameState::Instance()->FlushSaves();
        save.load_string(Engine::Files::ReadAllText("save.xml").c_str());
        std::ostringstream text;
        save.child("root").child("tutorial").print(text, "", pugi::format_raw);
        return text.str();
    }

    // The forced cell of the hint showing: the hinted move's item is the last of its cells.
    static std::optional<PositionInfo> ForcedHintCell() {
        const HintsController* hints = LevelStarter::Instance()->Hints();
        if (!hints || !hints->IsForcedHint() || hints->CurHintCells().empty()) return std::nullopt;
        return hints->CurHintCells().back();
    }
    std::shared_ptr<ITutorialStep> step_;
};

TEST_F(InLevelTutorialTest, TheFirstLevelWalksItsPlayerThroughTwoForcedSwapsWithTheirItemsHighlighted) {
    Start();
    RunUntilWaiting();
    EXPECT_EQ(Where(), "tut_level_001:0");
    EXPECT_EQ(OpenPanelText(), "Swipe the glowing item down to make a line of three!");
    // Row 1 gets its three apples from the forced swap down at (3, 2).
    EXPECT_EQ(Board(),
              "GPPBAGG\n"
              "BGAGABP\n"
              "BBAGGAG\n"
              "GBBPPBP\n"
              "AGBAGBG\n"
              "BPAPAPB\n"
              "GBABAPB\n");
    EXPECT_EQ(Allowed({{{3, 2}, Direction::DOWN}, {{3, 1}, Direction::UP}, {{3, 2}, Direction::LEFT},
                       {{5, 2}, Direction::RIGHT}}),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(TutorialGate::AllowsDoubleTap(*step_, {3, 2}));
    EXPECT_EQ(ForcedHintCell(), (PositionInfo{3, 2})) << "the glowing item";

    Swap({3, 2}, Direction::DOWN);
    EXPECT_EQ(OpenPanelText(), "");  // the move closed it
    RunUntilWaiting();
    EXPECT_EQ(Board(),
              "GPAAPGG\n"
              "BGPBABP\n"
              "BBAGAAG\n"
              "GBAGGBP\n"
              "AGBPPBG\n"
              "BPBPGPB\n"
              "GBABAPB\n");
    EXPECT_EQ(Where(), "tut_level_001:1");
    EXPECT_EQ(OpenPanelText(), "Well done! Now swipe this one to the right.");
    EXPECT_EQ(Allowed({{{5, 2}, Direction::RIGHT}, {{3, 2}, Direction::DOWN}}), (std::vector<bool>{true, false}));
    EXPECT_EQ(ForcedHintCell(), (PositionInfo{5, 2}));

    Swap({5, 2}, Direction::RIGHT);
    RunUntilWaiting();
    // Past its last step the tutorial is done, but saved only by a win.
    EXPECT_EQ(Where(), "idle");
    EXPECT_EQ(OpenPanelText(), "");
    EXPECT_EQ(Allowed({{{0, 0}, Direction::UP}}), (std::vector<bool>{true}));
    EXPECT_EQ(ForcedHintCell(), std::nullopt);
    for (int move = 0; move < 40 && LevelStarter::Instance() && Velmoran::State::LevelController::Instance()->IsLevelActive(); ++move) {
        LevelStarter::Instance()->PlayFirstPossibleMove();
        RunUntilWaiting();
    }
    EXPECT_NE(SavedTutorial().find(R"(<tutorial id="tut_level_001" value="True"/>)"), std::string::npos)
        << SavedTutorial();
}

TEST_F(InLevelTutorialTest, TheLevelStartWaitsWhileAStepPanelIsOpen) {
    StartsHeard starts;
    Engine::Ref<TutorialStepWindow> held;
    Start([&held] {
        auto& panel = *Engine::GameObject::Create("HeldPanel");
        auto& group = panel.AddComponent<Engine::CanvasGroup>();
        held = &panel.AddComponent<TutorialStepWindow>();
        held->Configure(group, nullptr);
        held->Show(0, nullptr);
    });
    Frames(600);
    EXPECT_EQ(starts.count, 0);
    held->Close();
    RunUntilWaiting();
    EXPECT_EQ(starts.count, 1);
}

// A game window opened over the level dims at one below its own order: the
// dimming, and so the window, is drawn and hit above the open step's panel.
TEST_F(InLevelTutorialTest, AGameWindowsDimmingCoversTheOpenStepPanel) {
    Start();
    RunUntilWaiting();
    ASSERT_NE(OpenPanelText(), "");
    auto& window = *Engine::GameObject::Create("Window");
    window.AddComponent<Engine::Canvas>().SetSortingOrder(Velmoran::Game::UI::WindowTemplateSpec{}.order - 1);
    auto& dimming = *Engine::GameObject::Create("Dimming", &window);
    dimming.AddComponent<Engine::RectTransform>().SetSizeDelta({4000, 4000});
    dimming.AddComponent<Engine::Image>();

    const Engine::DrawList drawn = Engine::BuildDrawList();
    ASSERT_NE(drawn.Find("Message"), nullptr);
    EXPECT_TRUE(drawn.IsAbove("Dimming", "Message"));
    const Engine::DrawItem* hit = drawn.TopmostAt(drawn.Find("Message")->screenRect.Center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object, "Dimming");
}

}  // namespace
}  // namespace TutorialTesting
