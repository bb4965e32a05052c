/*
 * Builds the win streak dial, the flying gold and the daily task pop-ups of a level and connects
 * them to the board view, the dial and the powerup generator. Those three then hold raw pointers
 * into objects made here, so the destructor clears the pointers before it destroys anything. The
 * dial and the gold live on a canvas of their own, the pop-ups beside the board object.
 */
#include "match/pieces/LevelRewardViews.h"

#include "match/view/LevelLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "state/pets/PetController.h"

namespace Velmoran::Game::Match {

namespace {

// Above the level's panels, below the game's windows.
constexpr int kCanvasOrder = LevelLayers::Widgets;
// One sprite serves all the pop-up templates.
constexpr const char* kPopupSprite = "fx/daily_task_popup";

// A powerup kind missing from this list gets no pop-up template; the same holds for the
// combinations below.
constexpr PowerupKind kPowerups[] = {PowerupKind::BOMB, PowerupKind::ROCKET_H, PowerupKind::ROCKET_V,
                                     PowerupKind::BAT, PowerupKind::LAMP};
constexpr PowerupsComboKind kCombos[] = {
    PowerupsComboKind::BAT_BAT,    PowerupsComboKind::ROCKET_BAT,  PowerupsComboKind::ROCKET_ROCKET,
    PowerupsComboKind::BOMB_BAT,   PowerupsComboKind::BOMB_ROCKET, PowerupsComboKind::BOMB_BOMB,
    PowerupsComboKind::LAMP_BAT,   PowerupsComboKind::LAMP_ROCKET, PowerupsComboKind::LAMP_BOMB,
    PowerupsComboKind::LAMP_LAMP};

}  // namespace

// The board view must already have its board object, which is dereferenced here without a check.
// The buttons may be null, and a click on the dial then does nothing; otherwise they must outlive
// the dial's view, whose callback keeps the pointer.
LevelRewardViews::LevelRewardViews(Engine::GameObject& scene, LevelBoardView& boardView, const Board& board,
                                   WinStreakDial& dial, PowerupsGenerator& generator, ILevelButtons* buttons)
    : dial_(&dial), generator_(&generator), boardView_(&boardView) {
    auto& canvas = *Engine::GameObject::Create("LevelRewards", &scene);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(kCanvasOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    canvas_ = &canvas;
    Engine::GameObject& boardObject = *boardView.BoardObject();

    dialView_ = std::make_unique<WinStreakDialView>(canvas, [buttons] {
        if (buttons != nullptr) buttons->OnWinStreakDialClicked();
    });
    dialView_->ConnectBoard(boardObject, board.GetField(), scene);
    const auto* pets = State::PetController::Instance();
    // With no pet controller the dial is told that no pet has been received.
    dial.SetView(dialView_.get(), pets != nullptr && pets->HasAnyReceivedPet());
    boardView.SetDialObject(dialView_->DialObject());

    auto& gold = canvas.AddComponent<FlyingGoldSpawner>();
    // The gold counter is looked up when the callback runs, not now, so the spawner does not hold
    // on to an object that the board view may change.
    gold.Configure(boardObject, canvas, [view = boardView_] { return view->GoldCounterObject(); });
    generator.SetGoldSpawner(&gold);

    BuildPopups(boardObject, board);
}

// The views go first, and nothing calls into them afterwards.
LevelRewardViews::~LevelRewardViews() {
    generator_->SetGoldSpawner(nullptr);
    dial_->SetView(nullptr, false);
    boardView_->SetDialObject(nullptr);
    // The dial's view was built on the canvas, so it goes before the canvas does.
    dialView_.reset();
    // The pop-ups are not children of the canvas and need their own destruction. Either object may
    // be gone already, hence the check.
    for (const auto& object : {popups_, canvas_})
        if (auto* o = object.Get()) Engine::Destroy(*o);
}

// Every powerup, combination and colour item of the level has its pop-up;
// today's task picks those it shows.
void LevelRewardViews::BuildPopups(Engine::GameObject& boardObject, const Board& board) {
    // The parent is the board object's own, so the pop-ups do not move along when the board object
    // is shifted.
    auto& object = *Engine::GameObject::Create("DailyTaskPopups", boardObject.Parent());
    popups_ = &object;
    auto& popups = object.AddComponent<DailyTaskPopups>();
    for (PowerupKind kind : kPowerups) popups.PowerupPopupTemplates.push_back({kind, kPopupSprite});
    for (PowerupsComboKind kind : kCombos) popups.ComboPopupTemplates.push_back({kind, kPopupSprite});
    const ItemKinds& kinds = board.Kinds();
    // Ids run from 0 to Count() - 1, and items that are not colour items are skipped. The template
    // stores the item's name, not its id.
    for (std::size_t id = 0; id < kinds.Count(); ++id)
        if (kinds.Item(static_cast<IdIndex>(id)).IsColourItem)
            popups.MatchPopupTemplates.push_back({kinds.Name(static_cast<IdIndex>(id)), kPopupSprite});
    // Configure comes last, once all three template lists are filled.
    popups.Configure(dailyGoals_, boardObject, board.GetField());
}

}  // namespace Velmoran::Game::Match
