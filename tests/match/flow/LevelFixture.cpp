#include "tests/match/flow/LevelFixture.h"

#include <cstdio>
#include <stdexcept>

#include "core/logging/Log.h"
#include "match/rules/powerups/PowerupRegions.h"
#include "app/scenes/GameScenes.h"
#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "state/links/Outlet.h"
#include "tests/match/flow/RunningLevel.h"

namespace FlowTesting {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

namespace {

// Three decimals at all times, so 0.15 becomes "0.150" and lines can be compared as text. The
// buffer holds 15 characters and a longer number would be cut.
std::string Seconds(double seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// Column first, then row, the order in which Cell takes them too.
std::string Text(PositionInfo pos) { return "(" + std::to_string(pos.Col) + "," + std::to_string(pos.Row) + ")"; }

// Every sound but Merge is written as "voice", so the journal does not tell the voices apart.
const char* SoundName(LevelSound sound) { return sound == LevelSound::Merge ? "Merge" : "voice"; }

// The test's board with stand-ins for everything but the flow.
class TestPieces final : public LevelPieces {
public:
    // The body of the parameter has been moved into test_, so the board is reached through the
    // member. The journal is copied into the view and the generator, which write to the same one.
    TestPieces(std::shared_ptr<Testing::TestBoard> test, std::shared_ptr<Journal> journal,
               std::shared_ptr<Journal> signals, std::string failWith)
        : test_(std::move(test)), view_(journal, std::move(signals)), generator_(test_->board(), journal) {
        generator_.failWith = std::move(failWith);
    }

    Velmoran::Game::Match::Board& GetBoard() override { return test_->board(); }
    ItemIdGenerator& Ids() override { return test_->ids(); }
    ILevelBlockers& Blockers() override { return blockers_; }
    ILevelPowerups& Powerups() override { return powerups_; }
    ILevelPowerupsGenerator& Generator() override { return generator_; }
    // One RecordingView stands behind all five view interfaces, so calls made through any of them
    // end up in the same pair of journals.
    BoardView& View() override { return view_; }
    IBoosterView& BoosterView() override { return view_; }
    IHintView& HintView() override { return view_; }
    IDirectionsView& DirectionsView() override { return view_; }
    IExclamationsView& ExclamationsView() override { return view_; }
    bool HasGoalOrIsFutureGoal(IdIndex, const LevelGoals&) const override { return false; }
    float GoalsProgress(const LevelGoals& goals) override { return goals.GetTotalPercentage({}, {}); }
    void Connect(const LevelGoals&, const MovesCounter&) override {}
    void ConnectGoals(GoalCredits&) override {}

private:
    // Must stay the first member: powerups_ and generator_ are built from its board, and members
    // are initialised in the order of their declaration.
    std::shared_ptr<Testing::TestBoard> test_;
    RecordingView view_;
    NoBlockers blockers_;
    InertPowerups powerups_{test_->board().GetField()};
    RecordingGenerator generator_;
};

}  // namespace

void Journal::Note(const std::string& what) { lines.push_back(Seconds(Engine::Time::TimeSinceStart() - origin) + " " + what); }

// Makes the present moment zero for the lines to come. Start calls it on journal alone; signals
// keeps its lines and its own origin.
void Journal::Restart() {
    lines.clear();
    origin = Engine::Time::TimeSinceStart();
}

using Quenzal::Events::EventManager;
using namespace Tovask::Events;

// A handler is reached only through its subscription here, so a new event needs both.
EventListener::EventListener(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {
    subscriptions_.push_back(EventManager::Subscribe<Level_DecMovesCounter>(this, &EventListener::OnDec));
    subscriptions_.push_back(EventManager::Subscribe<Start_Move>(this, &EventListener::OnStart));
    subscriptions_.push_back(EventManager::Subscribe<Finish_Move>(this, &EventListener::OnFinish));
    subscriptions_.push_back(EventManager::Subscribe<Level_ItemMatched>(this, &EventListener::OnMatched));
    subscriptions_.push_back(EventManager::Subscribe<Level_MovesWarningShown>(this, &EventListener::OnWarning));
    subscriptions_.push_back(EventManager::Subscribe<Level_GoalCompleted>(this, &EventListener::OnGoal));
    subscriptions_.push_back(EventManager::Subscribe<Level_Completed>(this, &EventListener::OnCompleted));
    subscriptions_.push_back(EventManager::Subscribe<Level_Started>(this, &EventListener::OnStarted));
    subscriptions_.push_back(EventManager::Subscribe<Level_ExtraMovesAdded>(this, &EventListener::OnExtraMoves));
    subscriptions_.push_back(
        EventManager::Subscribe<Level_SublevelCompleted>(this, &EventListener::OnSublevelCompleted));
    subscriptions_.push_back(EventManager::Subscribe<Level_SublevelStarted>(this, &EventListener::OnSublevelStarted));
    subscriptions_.push_back(EventManager::Subscribe<Tovask::Events::OnPostStart>(this, &EventListener::OnLevelScene));
}

void EventListener::OnDec(const Level_DecMovesCounter&) { journal_->Note("move taken"); }
void EventListener::OnStart(const Start_Move&) { journal_->Note("move starts"); }
void EventListener::OnFinish(const Finish_Move&) { journal_->Note("move ends"); }
// Two times stand in this line: the leading one is when the event arrived, the last one is the
// delay the event carries, as in "0.150 matched A (2,1) 0.030".
void EventListener::OnMatched(const Level_ItemMatched& e) {
    journal_->Note("matched " + e.ItemId + " " + Text(e.Pos) + " " + Seconds(e.Delay));
}
void EventListener::OnWarning(const Level_MovesWarningShown&) { journal_->Note("few moves left"); }
void EventListener::OnGoal(const Level_GoalCompleted& e) { journal_->Note("goal " + e.GoalId + " completed"); }
void EventListener::OnCompleted(const Level_Completed& e) { journal_->Note(e.Win ? "level won" : "level lost"); }
void EventListener::OnStarted(const Level_Started&) { journal_->Note("level started"); }
void EventListener::OnExtraMoves(const Level_ExtraMovesAdded& e) { journal_->Note("extra moves " + std::to_string(e.Count)); }

void EventListener::OnSublevelCompleted(const Level_SublevelCompleted& e) {
    journal_->Note("sublevel " + std::to_string(e.SublevelInd) + " completed");
}
void EventListener::OnSublevelStarted(const Level_SublevelStarted& e) {
    journal_->Note("sublevel " + std::to_string(e.SublevelInd) + " started");
}

void EventListener::OnLevelScene(const Tovask::Events::OnPostStart& e) {
    // Other scenes raise the same event and leave no line.
    if (e.sceneType == Velmoran::State::SceneTypes::Match) journal_->Note("level scene starts");
}

void RecordingView::PlaySound(LevelSound sound) { journal_->Note(std::string("sound ") + SoundName(sound)); }

// From here to ShowPopup the lines go to signals, so hints and praise do not appear in Happenings,
// which reads journal.
void RecordingView::PlayArrow(PositionInfo pos) { signals_->Note("arrow " + Text(pos)); }
void RecordingView::PushItemAlongFall(ItemHandle, Direction dir) {
    signals_->Note(std::string("push ") + std::string(Quenzal::Utils::EnumName(dir)));
}
void RecordingView::ShowFinger(PositionInfo pos, std::optional<Direction> dir) {
    signals_->Note("finger " + Text(pos) + (dir ? " " + std::string(Quenzal::Utils::EnumName(*dir)) : std::string()));
}
void RecordingView::HideFinger() { signals_->Note("finger hidden"); }
void RecordingView::ShowPopup(int index) { signals_->Note("praise " + std::to_string(index)); }

// Names the goal by its slot, as in "goal 0 shows 9", while OnGoal writes the goal's id. Tests
// search for this wording, so changing it breaks them.
void RecordingView::ShowGoalCount(int slot, int visibleCount, bool completed) {
    journal_->Note("goal " + std::to_string(slot) + " shows " + std::to_string(visibleCount) +
                        (completed ? " completed" : ""));
}

void InertPowerups::AddPowerupExplosionRegion(PositionInfo center, PowerupKind kind,
                                              std::vector<PositionInfo>& result) const {
    // The qualified name is needed: inside this method the plain name would find the method
    // itself, which takes no field.
    Velmoran::Game::Match::AddPowerupExplosionRegion(*field_, center, kind, result);
}

// Notes the match and leaves the board as it is. With failWith set it throws before noting
// anything, which lets a test see how the level takes an error in the middle of a move.
bool RecordingGenerator::TryCreatePowerup(std::span<const PositionInfo> match, int pivotCell) {
    if (!failWith.empty()) throw std::runtime_error(failWith);
    journal_->Note("powerup cell " + Text(board_->GetField().Cell(pivotCell).Pos) + " of " +
                        std::to_string(match.size()));
    return false;
}

Engine::Routine RecordingGenerator::PlaceBonusPowerups(std::vector<PowerupKind> kinds) {
    std::string names;
    for (PowerupKind kind : kinds) names += " " + std::string(PowerupItemId(kind));
    journal_->Note("bonus powerups" + names);
    // Nothing is waited for, but without this statement the function would not be a coroutine.
    co_return;
}

void RecordingGenerator::PlacePowerupAtCell(PowerupKind kind, int cell) {
    WayCell& way = board_->GetField().Cell(cell);
    // Unlike TryCreatePowerup, this changes the board. The old item is taken out and destroyed
    // before the cell gets the powerup, so it does not stay among the board's items without a
    // cell.
    board_->Items().Destroy(way.TakeItem());
    way.CurrentItem = board_->CreatePowerup(kind);
    journal_->Note("placed " + std::string(PowerupItemId(kind)) + " " + Text(way.Pos));
}

void RecordingWindows::ShowLevelWin(const Velmoran::State::LevelAttemptStats&,
                                    const Velmoran::State::Common::PriceInfo& balance, int stars) {
    journal_->Note("win window from balance " + std::to_string(balance.HardCurrency()) + " stars " +
                        std::to_string(stars));
}

void RecordingWindows::ShowAddMoves(const Velmoran::State::LevelAttemptStats&) {
    journal_->Note("add moves window");
}

void RecordingWindows::ShowRestartLevel(const std::string& levelName, const std::vector<Velmoran::State::BoosterName>&) {
    journal_->Note("restart window " + levelName);
}

void RecordingWindows::ShowLevelSettings(std::function<void()> shown) {
    journal_->Note("settings window");
    // Set before the callback runs, so code called from shown already finds the window open.
    open = true;
    if (shown) shown();
}

void RecordingWindows::HideTopWindowByBackKey() {
    journal_->Note("back key closes the top window");
    open = false;
}

// The level's own log lines reach the captured platform log.
LevelTest::LevelTest() {
    Quenzal::Utils::Log::ResetState();
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Match});
}

LevelTest::~LevelTest() { Container::Destroy(); }

// The board's rows are given top first: '#' is no cell, '.' a cell without a set item, any other
// character an item named by ItemName. The fixture's sublevels, hintSettings, startupBanner,
// boosters and onStartFrame are read here, so a test has to set them before the call.
void LevelTest::Start(const Grid& board, const Goals& goals, int moves, const std::string& failWith) {
    Testing::TestBoard::Setup setup;
    for (const std::string& row : board) {
        std::string shape;
        for (char c : row) shape += c == '#' ? '#' : '.';
        setup.shape.push_back(shape);
    }
    const int rows = static_cast<int>(board.size());
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < static_cast<int>(board[static_cast<std::size_t>(r)].size()); ++col) {
            const char c = board[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            if (c == '#' || c == '.') continue;
            Velmoran::State::StartFieldItemInfo item;
            // Text rows run from the top, board rows from the bottom: of three rows, the first (r
            // = 0) becomes Row 2 and the last Row 0.
            item.Pos = {col, rows - 1 - r};
            item.Id = Testing::ItemName(c);
            setup.layout.Field.push_back(item);
        }
    setup.sublevels = sublevels;
    test_ = std::make_shared<Testing::TestBoard>(setup);
    test_->level().Settings.MovesCount = moves;
    test_->level().Settings.Hints = hintSettings;
    test_->level().Settings.ShowStartupGoalsPanel = startupBanner;
    for (const auto& [id, count] : goals) test_->level().CommonGoals.MatchItems.push_back({id, count});

    // The scene's function is registered beyond this call, so it captures its own shared copies
    // instead of the fixture.
    auto test = test_;
    auto journalOf = journal;
    auto signalsOf = signals;
    auto windowsOf = windows;
    auto tutorialOf = tutorial;
    const unsigned seed = setup.seed;
    Velmoran::RegisterGameScenes(
        {.consentScreen = {},
         .titleScreen = {},
         .soundObjects = {},
         .levelScene = [test, journalOf, signalsOf, windowsOf, tutorialOf, seed, failWith](Engine::Scene&) {
             auto& starter = Engine::GameObject::Create("LevelStarter")->AddComponent<LevelStarter>();
             // Each call makes new pieces around the same test board, the one Board and Cell read.
             starter.Configure({.pieces = [test, journalOf, signalsOf, failWith](const LevelPiecesContext&) {
                                    return std::make_unique<TestPieces>(test, journalOf, signalsOf, failWith);
                                },
                                .windows = windowsOf,
                                .seed = seed,
                                .tutorial = tutorialOf});
         }});
    Container::TryCreate();
    journal->Restart();
    Velmoran::State::LevelController::Instance()->StartLevel("level_001_01", true, boosters, Velmoran::State::LoadingMode::Tip);
    // At most 3600 frames, a minute at 60 a second. The starter is null until the level scene has
    // built it, hence the check before asking whether it waits. onStartFrame runs before its
    // frame, so input queued there counts in that frame.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (onStartFrame) onStartFrame(frame);
        Frames(1);
        if (Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove()) break;
    }
    ASSERT_NE(Testing::RunningLevel(), nullptr);
    // Both copies are taken before Restart clears the lines: startLines without times for
    // comparing the order, startJournal_ with them for Since.
    startLines = Happenings();
    startJournal_ = journal->lines;
    journal->Restart();
}

// A failed assertion leaves only this function; the test's body goes on after it.
void LevelTest::Settle() { ASSERT_TRUE(runtime().RunUntilIdle(120)); }

// Drops the times: "0.150 move starts" becomes "move starts".
std::vector<std::string> LevelTest::Happenings() const {
    std::vector<std::string> result;
    for (const std::string& line : journal->lines) result.push_back(line.substr(line.find(' ') + 1));
    return result;
}

// Seconds between two lines of the start, not of the moves after it. Each is the first line whose
// text begins with the words given: "0.500 level scene starts" and "1.250 level started" give
// 0.75. A missing line fails the test and counts as 0.
double LevelTest::Since(const std::string& from, const std::string& to) const {
    const auto at = [&](const std::string& what) {
        for (const std::string& line : startJournal_)
            if (line.compare(line.find(' ') + 1, what.size(), what) == 0) return std::stod(line);
        ADD_FAILURE() << "no line " << what;
        return 0.0;
    };
    return at(to) - at(from);
}

Grid LevelTest::Board() const { return test_->Text(); }
int LevelTest::Cell(int col, int row) const { return test_->Cell(col, row); }
// Engine time, not counted from the journal's origin.
double LevelTest::Now() const { return Engine::Time::TimeSinceStart(); }
// Needs a running level, so call it only after Start has succeeded.
LevelStarter& LevelTest::starter() { return *Testing::RunningLevel(); }
Velmoran::Game::Match::Board& LevelTest::board() { return test_->board(); }
ItemKinds& LevelTest::kinds() { return test_->kinds(); }

}  // namespace FlowTesting
