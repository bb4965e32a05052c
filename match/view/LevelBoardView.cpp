/*
 * Draws the played board and turns the level's events into pictures, tweens, sounds and pushes.
 * The constructor makes the board object, camera and touch surface; the first ShowBoard supplies
 * the model and builds the rest. Item pictures live in one map keyed by item handle. Changes in
 * the followed store put items on a watched list, and Sync, run from the board's object in the
 * late update, gives them pictures once they rest in a cell. An entry marked as leaving keeps its
 * picture until its flight, fade or effect has destroyed it, and Sync then drops it.
 */
#include "match/view/LevelBoardView.h"

#include <algorithm>

#include "match/flow/input/TouchesDetector.h"
#include "match/model/MatchForces.h"
#include "match/view/BatFlight.h"
#include "match/view/BlockerLabel.h"
#include "match/view/GoalFlight.h"
#include "match/view/ItemFace.h"
#include "match/view/ItemGlints.h"
#include "match/view/ItemLook.h"
#include "match/view/ItemPathTween.h"
#include "match/view/LevelBackgrounds.h"
#include "match/view/LampRays.h"
#include "match/view/LevelLayers.h"
#include "match/view/MatchCameraController.h"
#include "match/view/PowerupSounds.h"
#include "match/view/PowerupWaves.h"
#include "match/view/ViewSprites.h"
#include "match/view/ViewUi.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "presentation/sound/Sound.h"
#include "state/balance/BalanceController.h"
#include "state/level/LevelController.h"
#include "state/map/MapController.h"

namespace Velmoran::Game::Match {

namespace {

// The board sits a little below the screen's middle, under the top panel.
constexpr Engine::Vec2 kBoardCentre{0, -0.45f};
// The board lies at z 0, so this is also, negated, the distance from camera to board used to
// convert screen points.
constexpr float kCameraDepth = -10;
constexpr float kSelectedScale = 1.12f;
constexpr float kMatchPulse = 0.15f;
constexpr float kSwell = 1.35f;
constexpr float kPlacedGrow = 0.3f;
constexpr float kFlightFade = 0.1f;

// Calls the view's per-frame step from the board's object.
class BoardViewSync final : public Engine::Component {
public:
    // Not owned. The view sets it to itself and destroys the object carrying this component in its
    // destructor.
    LevelBoardView* view = nullptr;

protected:
    void OnLateUpdate() override {
        if (view) view->Sync();
    }
};

Engine::Vec3 At(Engine::Vec2 p) { return {p.x, p.y, 0}; }

// The played level's place on the map; -1 off the map.
int LevelNumber() {
    const auto* level = State::LevelController::Instance();
    const auto* map = State::MapController::Instance();
    // The level's info is read only after the level is known to be active.
    if (level == nullptr || map == nullptr || !level->IsLevelActive()) return -1;
    return map->Structure().GetLevelIndex(level->GetCurLevelInfo().Name);
}

}  // namespace

LevelBoardView::LevelBoardView(Engine::GameObject& scene, const LevelGoals& goals, const ICellBlockerLooks& blockers,
                               const Timings& timings)
    : goals_(&goals), blockers_(&blockers), timings_(timings), scene_(&scene) {
    auto& object = *Engine::GameObject::Create("Board", &scene);
    object.SetPosition(At(kBoardCentre));
    object.AddComponent<BoardViewSync>().view = this;
    board_ = &object;
    BuildCamera(scene);
    BuildTouchSurface();
}

// The pictures go with the view: no tween or step of theirs calls it afterwards.
LevelBoardView::~LevelBoardView() {
    // These four roots are enough: items, cells, effects and the touch surface sit under the
    // board, the panels and banners under the screen. Each is checked, because the scene may have
    // taken it already.
    for (const auto& object : {board_, camera_, screen_, backgrounds_})
        if (auto* o = object.Get()) Engine::Destroy(*o);
}

void LevelBoardView::ShowBoard(const Board& board) {
    Engine::GameObject* object = board_.Get();
    if (object == nullptr) return;
    // Cells, portals, the selection frame and the screen are built once, for the first board. A
    // later call swaps the model and refreshes only the items and blockers.
    const bool first = model_ == nullptr;
    model_ = &board;
    if (first) {
        cells_.Build(board.GetField(), *object);
        portals_.Build(board.GetField(), *object);
        selection_ = &AddSprite(*object, "SelectionFrame", "cell/selection", {Field::CellSize, Field::CellSize}, {},
                                BoardOrder::Hint)
                          .Object();
        selection_->SetActive(false);
        // Needs model_ set, because the goal icons are looked up by the model's kinds.
        BuildScreen();
    }
    for (const WayCell& cell : board.GetField().AllWayCells()) RefreshCell(cell.Pos);
    blockerViews_.Sync(*blockers_, board.GetField(), *object);
}

void LevelBoardView::BuildCamera(Engine::GameObject& scene) {
    auto& camera = *Engine::GameObject::Create("MainCamera", &scene);
    camera.SetPosition({0, 0, kCameraDepth});
    auto& lens = camera.AddComponent<Engine::Camera>();
    MatchCameraController{}.Fit(&lens, static_cast<float>(Engine::Screen::Width()),
                                static_cast<float>(Engine::Screen::Height()));
    camera_ = &camera;
    // Comes after the fit, which settles the orthographic size the backgrounds are scaled by.
    backgrounds_ = &LevelBackgrounds::Build(scene, lens.OrthographicSize());
}

// The mouse reaches the board's gesture detector through a screen-wide
// pointer target under the board's object, below the level's panels.
void LevelBoardView::BuildTouchSurface() {
    auto& surface = *Engine::GameObject::Create("TouchSurface", board_.Get());
    surface.AddComponent<Engine::Canvas>().SetSortingOrder(LevelLayers::Touches);
    ViewUi::Stretched(surface, "Touches").AddComponent<Engine::PointerTarget>();
    // Lives on the board's object, so Detector gives null once the board is gone.
    detector_ = &board_->AddComponent<TouchesDetector>();
}

TouchesDetector* LevelBoardView::Detector() const { return detector_.Get(); }

void LevelBoardView::BuildScreen() {
    auto* scene = scene_.Get();
    if (scene == nullptr) return;
    auto& screen = *Engine::GameObject::Create("LevelScreen", scene);
    auto& canvas = screen.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(LevelLayers::Screen);
    screen.AddComponent<Engine::CanvasScaler>();
    screen_ = &screen;
    std::vector<LevelTopPanel::Slot> slots;
    std::vector<LevelBanners::Goal> goals;
    // Panel and goals banner get the same icons and counts, in the order of the goal slots.
    // ShowGoalCount and FlyToGoal later address the panel by slot number, so this order has to
    // stay.
    for (const GoalSlot& slot : goals_->Slots()) {
        const std::string icon = ItemLook::GoalIconSprite(model_->Kinds(), slot.GoalId);
        slots.push_back({icon, slot.VisibleCount});
        goals.push_back({icon, slot.VisibleCount});
    }
    topPanel_.Build(screen, slots, LevelNumber());
    if (const auto* balance = State::BalanceController::Instance()) topPanel_.SetGold(balance->GetHardCurrency());
    banners_.Build(screen, goals);
    auto& back = ViewUi::Image(screen, "BackButton", "ui/button_pause", {120, 120}, {90, -400}, {0, 1});
    back.SetRaycastTarget(true);
    // The action is looked up when the button is pressed, so it may be set, or changed, after the
    // screen is built.
    back.Object().AddComponent<Engine::Button>().AddListener([this] {
        if (backAction_) backAction_();
    });
}

// While the board rests only the framed sublevel shows: its cells, blockers,
// portals, gravity marks and items (not those flying into the goals); while
// it pans between sublevels, every one does.
void LevelBoardView::ShowFramedSublevel() {
    const Field& field = model_->GetField();
    // With a single sublevel, or before a valid one is framed, nothing is switched and everything
    // stays as it was.
    if (field.SublevelCount() < 2 || framed_ < 0 || framed_ >= field.SublevelCount()) return;
    // Both pans tween the board's own object, which is what is asked about here.
    const bool panning = Engine::Tweens::IsTweening(*board_);
    const IntRect rect = field.SublevelRect(framed_);
    // Out to a cell beyond the rectangle's edge, where new items come in.
    const Engine::Vec2 margin{Field::CellSize * 1.5f, Field::CellSize * 1.5f};
    // The min and max accept rectangles of negative width or height: x 4 with width -3 covers
    // columns 1 to 3, the same as x 1 with width 3.
    const Engine::Vec2 low = field.GetCellWorldPos({std::min(rect.x, rect.x + rect.width),
                                                    std::min(rect.y, rect.y + rect.height)}) - margin;
    const Engine::Vec2 high = field.GetCellWorldPos({std::max(rect.x, rect.x + rect.width) - 1,
                                                     std::max(rect.y, rect.y + rect.height) - 1}) + margin;
    const auto inside = [&](const Engine::GameObject& object) {
        // An object counts by its centre, in board coordinates, so a pan does not change the
        // answer. One cell beyond the edge is within the margin of 1.5 cells, two cells beyond is
        // not.
        const Engine::Vec3 at = object.LocalPosition();
        return panning || (at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y);
    };
    const auto show = [&](Engine::GameObject& object) { object.SetActive(inside(object)); };
    // The children are told apart by name alone. A picture whose name loses its prefix is no
    // longer hidden with its sublevel.
    for (const auto& child : board_->Children()) {
        const std::string& name = child->Name();
        if (name.starts_with("Cell ") || name.starts_with("Blocker ") || name.starts_with("cell/portal")) show(*child);
        // The gravity's marks show and hide themselves: only their pictures are switched here.
        if (name == "EntryArrow" || name == "ExitMark")
            if (auto* mark = child->GetComponent<Engine::SpriteRenderer>()) mark->SetEnabled(inside(*child));
    }
    // Leaving items are passed over, as their way to the top panel goes outside the rectangle.
    for (auto& [key, entry] : items_)
        if (!entry.leaving && entry.view.Root() != nullptr) show(*entry.view.Root());
}

// The store is kept by pointer and read on each Sync, so it has to stay alive as long as the view
// is synced.
void LevelBoardView::FollowItems(ItemStore& items) {
    items.Follow();
    followed_ = &items;
}

// The order matters: taking changes and dropping finished leavers both add to the watched list, so
// making pictures comes last and the new ones appear in the same frame. The carried blockers are
// looked at after the drops, so entries just removed are not broken.
void LevelBoardView::Sync() {
    if (model_ == nullptr || !board_) return;
    ShowFramedSublevel();
    blockerViews_.Sync(*blockers_, model_->GetField(), *board_);
    TakeItemChanges();
    DropFinishedLeavers();
    BreakCarriedBlockers();
    PictureWatchedItems();
}

// A new item waits for its picture; a destroyed one loses it, unless it is
// flying into the goals or fading out.
void LevelBoardView::TakeItemChanges() {
    if (followed_ == nullptr) return;
    followed_->TakeChanges(changes_);
    for (ItemHandle handle : changes_) {
        if (model_->Item(handle) != nullptr) {
            watched_.push_back(handle);
            continue;
        }
        const auto found = items_.find(Key(handle));
        // A leaving entry stays, though its item is gone from the model; DropFinishedLeavers
        // removes it when its picture has ended.
        if (found != items_.end() && !found->second.leaving) Drop(Key(handle));
    }
    changes_.clear();
}

// A picture whose flight or fade is over goes; its item, if still on the
// board, gets a new one.
void LevelBoardView::DropFinishedLeavers() {
    // Keys whose entry is missing or no longer leaving are stale and simply go. A living picture
    // is waited for. The handle is put on the watched list without asking whether the item still
    // exists, since PictureWatchedItems sorts that out.
    std::erase_if(leaving_, [this](uint64_t key) {
        const auto found = items_.find(key);
        if (found == items_.end() || !found->second.leaving) return true;
        if (found->second.view.Exists()) return false;
        Drop(key);
        watched_.push_back(HandleOf(key));
        return true;
    });
}

// Finds the moment a carrier rests in no way cell any more, and plays its blocker's break then.
// The carrier leaves the list with it, so the break plays once. Entries that are gone, leaving or
// already breaking are taken off without an effect.
void LevelBoardView::BreakCarriedBlockers() {
    const Field& field = model_->GetField();
    std::erase_if(carriers_, [&](uint64_t key) {
        const auto found = items_.find(key);
        if (found == items_.end()) return true;
        Entry& entry = found->second;
        if (entry.leaving || entry.blockerBreaking || !entry.view.Exists()) return true;
        const ItemHandle handle = HandleOf(key);
        // The remembered cell spares the search through the way cells for every carrier that
        // stayed where it was.
        if (entry.cell >= 0 && field.Cell(entry.cell).CurrentItem == handle) return false;
        entry.cell = model_->FindWayCellWithItem(handle);
        if (entry.cell >= 0) return false;
        PlayItemBlockerBreak(entry);
        return true;
    });
}

// An item with a path to play is made by the path; the others get theirs
// once they rest in a cell, in the cells' order.
void LevelBoardView::PictureWatchedItems() {
    ready_.clear();
    // A handle leaves the list when its item is gone, has a picture, or is ready to get one. It
    // stays for as long as the item has a path to play or is found in no cell, and is tried again
    // on the next Sync.
    std::erase_if(watched_, [this](ItemHandle handle) {
        const FieldItem* item = model_->Item(handle);
        if (item == nullptr || Find(handle) != nullptr) return true;
        if (!item->Path.Steps.empty()) return false;
        const int cell = model_->FindWayCellWithItem(handle);
        if (cell < 0) return false;
        ready_.emplace_back(cell, handle);
        return true;
    });
    std::sort(ready_.begin(), ready_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The same handle can be listed twice, for instance after several changes in one frame, so
    // each is looked up again before a picture is made.
    for (const auto& [cell, handle] : ready_)
        if (Find(handle) == nullptr) Ensure(handle, *model_->Item(handle), CellPos(model_->GetField().Cell(cell).Pos));
}

// An entry can outlast its picture, because the timed destroys work on the object and not on the
// map. Such an entry counts as absent here, so callers may use the root without a check. Leaving
// entries are still returned while their picture lives.
LevelBoardView::Entry* LevelBoardView::Find(ItemHandle handle) {
    const auto found = items_.find(Key(handle));
    return found == items_.end() || !found->second.view.Exists() ? nullptr : &found->second;
}

Engine::GameObject* LevelBoardView::ItemObject(ItemHandle handle) {
    Entry* entry = Find(handle);
    return entry == nullptr ? nullptr : entry->view.Root();
}

ItemView* LevelBoardView::ItemPicture(ItemHandle handle) {
    Entry* entry = Find(handle);
    // Points into the map's entry, so it must not be kept beyond a Drop of that item.
    return entry == nullptr ? nullptr : &entry->view;
}

LevelBoardView::Entry& LevelBoardView::Ensure(ItemHandle handle, const FieldItem& item, Engine::Vec2 localPos) {
    // An existing picture is returned as it stands; the position and item passed in have no effect
    // on it.
    if (Entry* entry = Find(handle)) return *entry;
    Entry& entry = items_[Key(handle)];
    // The map may still hold an entry whose picture has gone. Without the reset the new picture
    // would inherit its leaving mark, match delay and look.
    entry = {};
    entry.view = ItemView(*board_, "Item " + std::to_string(handle.Index), localPos);
    // Items of no colour and powerups get no face, which is why the effects ask for the face
    // before using it.
    if (item.IsColourItem && !item.HasPowerup()) ItemFace::AddTo(*entry.view.Wobble()).StartIdle(0);
    AddItemGlints(*entry.view.Root(), *model_, handle, item);
    Dress(entry, item);
    // Has to follow Dress, which works out how the blocker breaks.
    ListCarrier(entry, handle);
    return entry;
}

void LevelBoardView::ListCarrier(Entry& entry, ItemHandle handle) {
    // Blockers without a break effect need no watching. The flag keeps a carrier from being listed
    // twice, as both Ensure and RefreshCell come through here.
    if (entry.carrierListed || entry.blockerBreak == ItemBlockerBreak::None) return;
    entry.carrierListed = true;
    carriers_.push_back(Key(handle));
}

// Hands the picture over to an effect that will destroy it. Nothing clears the mark on a living
// entry: the item gets a fresh one only after this picture has gone. The early return keeps the
// key on the list once.
void LevelBoardView::MarkLeaving(Entry& entry, uint64_t key) {
    if (entry.leaving) return;
    entry.leaving = true;
    leaving_.push_back(key);
}

// Only the view dresses the item's pictures: one whose kinds stayed keeps its look.
void LevelBoardView::Dress(Entry& entry, const FieldItem& item) {
    // No blocker has an id of its own, so losing a blocker counts as a change of look like any
    // other.
    const IdIndex blockerId = item.Blocker ? item.Blocker->Id : NoId;
    bool changed = !entry.dressed;
    // While the break plays the blocker keeps its old look, although the item may have lost it
    // already; a new look would cut the fade short.
    if (!entry.blockerBreaking && (!entry.dressed || entry.blockerId != blockerId)) {
        entry.blocker = ItemLook::BlockerSprite(*model_, item);
        entry.blockerBreak = blockers_->ItemBreakOf(item);
        entry.blockerId = blockerId;
        changed = true;
    }
    if (!entry.dressed || entry.bodyId != item.Id) {
        entry.body = ItemLook::BodySprite(*model_, item);
        entry.bodyId = item.Id;
        changed = true;
    }
    entry.dressed = true;
    // Both sprites are passed together, so the unchanged one comes from the entry's stored copy.
    if (changed) entry.view.SetLook(entry.body, entry.blocker);
}

void LevelBoardView::PlayItemBlockerBreak(Entry& entry) {
    // Set before any effect starts, so that Dress leaves the blocker alone from here on.
    entry.blockerBreaking = true;
    switch (entry.blockerBreak) {
        case ItemBlockerBreak::Fade: entry.view.FadeBlocker(timings_.BubbleBreakClip); break;
        case ItemBlockerBreak::Untie: entry.view.FadeBlocker(timings_.TiedBreak); break;
        case ItemBlockerBreak::BreakOut: {
            Engine::GameObject& root = *entry.view.Root();
            // Taken before the shake starts, so the rise ends half a cell above the resting place
            // and not above a shaken one. The blocker fades and the item shakes during the break
            // clip; the delayed rise follows in the after clip.
            const Engine::Vec3 at = root.LocalPosition();
            entry.view.FadeBlocker(timings_.AnimalBreakClip);
            Engine::Tweens::ShakePosition(root, timings_.AnimalBreakClip, {.strength = {0.05f, 0.05f, 0}});
            Engine::Tweens::LocalMove(root, {at.x, at.y + Field::CellSize * 0.5f, 0}, timings_.AnimalAfterClip)
                ->SetDelay(timings_.AnimalBreakClip);
            break;
        }
        case ItemBlockerBreak::None: break;
    }
}

// Removes picture and entry at once, so references to the entry end here. Its key may remain on
// the leaving and carrier lists, whose Sync steps discard keys without an entry.
void LevelBoardView::Drop(uint64_t key) {
    const auto found = items_.find(key);
    if (found == items_.end()) return;
    found->second.view.Destroy();
    items_.erase(found);
}

Engine::Vec2 LevelBoardView::CellPos(PositionInfo pos) const { return model_->GetField().GetCellWorldPos(pos); }

Engine::Vec3 LevelBoardView::BoardLocalOfScreen(Engine::Vec2 screen) const {
    const Engine::Camera* camera = camera_ ? camera_->GetComponent<Engine::Camera>() : nullptr;
    const Engine::Vec3 board = board_ ? board_->Position() : Engine::Vec3{};
    if (camera == nullptr) return {};
    // The camera stands at z -10, so a depth of 10 meets the board's plane. With the board at (0,
    // -0.45), a world point (2, 3) becomes (2, 3.45) on the board. The board's present place is
    // used, so the result holds for a panned board too.
    const Engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, -kCameraDepth});
    return {world.x - board.x, world.y - board.y, 0};
}

// Brings one cell's item picture in line with the model, making it if needed. Cells that are not
// way cells, and empty ones, are ignored.
void LevelBoardView::RefreshCell(PositionInfo pos) {
    if (model_ == nullptr || !board_) return;
    const WayCell* cell = model_->GetField().TryGetWayCell(pos);
    if (cell == nullptr) return;
    const FieldItem* item = model_->Item(cell->CurrentItem);
    if (item == nullptr) return;
    Entry& entry = Ensure(cell->CurrentItem, *item, CellPos(pos));
    // A move still running would pull the picture away again after the teleport.
    Engine::Tweens::Kill(*entry.view.Root());
    entry.view.Teleport(CellPos(pos));
    entry.view.SetAlpha(1);
    // Ensure dresses only new pictures, so one that existed already takes its changed look here,
    // and is listed if it has gained a breaking blocker.
    Dress(entry, *item);
    ListCarrier(entry, cell->CurrentItem);
}

// Gives the board position that brings the middle of the sublevel's rectangle to the board's usual
// centre. Columns 9 to 17, x 9 with width 9, have their middle at 9 + 8 / 2 = 13, so the board
// stands 13 cells further left than for column 0. An unknown index gives the plain centre.
Engine::Vec2 LevelBoardView::SublevelFocus(int index) const {
    const Field& field = model_->GetField();
    if (index < 0 || index >= field.SublevelCount()) return kBoardCentre;
    const IntRect rect = field.SublevelRect(index);
    const float cx = static_cast<float>(rect.x) + static_cast<float>(rect.width - 1) / 2;
    const float cy = static_cast<float>(rect.y) + static_cast<float>(rect.height - 1) / 2;
    return kBoardCentre - field.GetCellWorldPos({0, 0}) - Engine::Vec2{cx, cy} * Field::CellSize;
}

void LevelBoardView::FocusOnSublevel(int index, float duration) {
    auto* board = board_.Get();
    if (board == nullptr) return;
    // Set before the pan begins: everything shows while the board moves, and the other sublevels
    // disappear as soon as it rests.
    framed_ = index;
    const Engine::Vec2 at = SublevelFocus(index);
    // An earlier pan would otherwise go on moving the board against the new position.
    Engine::Tweens::Kill(*board);
    if (duration <= 0) board->SetPosition(At(at));
    else Engine::Tweens::Move(*board, At(at), duration)->SetEase(Engine::Ease::InOutSine);
}

void LevelBoardView::ShowAllSublevels(int count, float stepDuration) {
    auto* board = board_.Get();
    if (board == nullptr) return;
    Engine::Tweens::Kill(*board);
    // The tour ends on sublevel 0, so that is the framed one from now on. With a count of 3 the
    // steps go to 2, 1 and 0, each taking stepDuration.
    framed_ = 0;
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(*board);
    // The first step rests on the last sublevel, which the board frames already.
    for (int index = count - 1; index >= 0; --index)
        sequence->Append(Engine::Tweens::Move(*board, At(SublevelFocus(index)), stepDuration));
}

void LevelBoardView::PlayItemPath(ItemHandle handle, const FieldItem& item, float stepDuration) {
    if (model_ == nullptr || !board_ || item.Path.Steps.empty()) return;
    const PathStep& first = item.Path.Steps.front();
    // Asked before Ensure, which makes the missing picture and would hide the difference.
    const bool isNew = Find(handle) == nullptr;
    Entry& entry = Ensure(handle, item, ItemPathTween::PositionOf(model_->GetField(), first.From));
    // Moves left from an earlier path would compete with the new one for the same root.
    Engine::Tweens::Kill(*entry.view.Root());
    // New items come out of their spawn point transparent and fade in on the way.
    if (isNew && first.Kind == PathStepKind::Spawn) entry.view.SetAlpha(0);
    ItemPathTween::Build(entry.view, model_->GetField(), item.Path, stepDuration,
                         [this](Engine::Vec2 from, Engine::Vec2 to) {
                             if (model_) portals_.PlayPortalFx(model_->GetField(), from, to);
                         });
}

void LevelBoardView::ApplyForcesForMatch(std::span<const PositionInfo> matched) {
    if (model_ == nullptr) return;
    std::vector<MatchForce> forces;
    MatchForces::ForMatch(*model_, matched, forces);
    for (const MatchForce& force : forces) {
        // Every force pushes the blocker view at its cell, while items move only where the force
        // says so. Both get the same delay, so they start together.
        blockerViews_.Push(force.Pos, force.Force, MatchForces::Delay);
        if (!force.PushesItem) continue;
        if (Entry* entry = Find(model_->ItemHandleAt(force.Pos))) entry->view.Push(force.Force, MatchForces::Delay);
    }
}

void LevelBoardView::ShowImpactFx(PositionInfo pos) { cells_.ShowImpactFx(pos); }

void LevelBoardView::ShowMatchFx(ItemHandle item, PositionInfo, float delay) {
    Entry* entry = Find(item);
    if (entry == nullptr) return;
    // Keeps the picture when the model destroys the matched item; without the mark the next Sync
    // would drop it in the middle of the effect.
    MarkLeaving(*entry, Key(item));
    // Remembered for HideItem, which starts its fade after the match effect.
    entry->matchDelay = delay;
    // Later matches are drawn over earlier ones: a delay of 0 raises the order by 100, a delay of
    // 0.25 by 125.
    entry->view.AddSortingOrder(static_cast<int>(delay * 100) + 100);
    Engine::GameObject& root = *entry->view.Root();
    Engine::Tweens::Kill(root, true);
    Engine::Tweens::PunchScale(root, {0.25f, 0.25f, 0}, kMatchPulse)->SetDelay(delay);
    if (ItemFace* face = entry->view.Face()) face->PlayMatch(delay, Engine::Tweens::CosmeticRandom());
}

// Sends an item's picture, or a freshly made picture of a broken blocker, to its slot in the top
// panel. The flight's full time is returned even when nothing can be shown, so the caller's count
// lands at the same moment either way.
float LevelBoardView::FlyToGoal(const GoalFlightOrder& order) {
    const float total = order.Timing.Total();
    auto* board = board_.Get();
    if (board == nullptr || model_ == nullptr) return total;
    Engine::GameObject* flier = nullptr;
    if (order.Item) {
        Entry* entry = Find(order.Item);
        // An item without a picture still flies, in that it lands on time.
        if (entry == nullptr) return total;
        // A matched item keeps its match effect; anything else stops where it is.
        if (!entry->leaving) Engine::Tweens::Kill(*entry->view.Root());
        MarkLeaving(*entry, Key(order.Item));
        entry->view.SetSortingOrder(BoardOrder::Flying);
        flier = entry->view.Root();
    } else {
        flier = &BlockerPicture(order);
    }
    // The icon's place is on the screen, but the flier is the board's child, so the target is
    // converted to board coordinates first.
    Engine::Vec3 target = BoardLocalOfScreen(topPanel_.IconScreenPos(order.Slot));
    target.x += order.TargetOffset.x;
    target.y += order.TargetOffset.y;
    auto sequence = GoalFlight{order.Timing}.Build(*flier, flier->Position().x, target);
    // Items that fade do so over the last 0.1 s, from 0.7 in a flight of 0.8 s. A flight shorter
    // than the fade starts it at once. Blocker pictures have no entry and do not fade.
    if (order.FadesOut && order.Item)
        if (Entry* entry = Find(order.Item)) sequence->Insert(std::max(0.0f, total - kFlightFade), entry->view.Fade(0, kFlightFade));
    // Only the object is destroyed here; an item's entry is cleared by DropFinishedLeavers once
    // the picture is gone.
    Engine::Destroy(*flier, total);
    return total;
}

// A broken cell blocker's picture, at its place on the board, for its flight.
Engine::GameObject& LevelBoardView::BlockerPicture(const GoalFlightOrder& order) {
    const Field& field = model_->GetField();
    const Engine::Vec2 low = field.GetCellWorldPos(order.From);
    // The centres of the two opposite corner cells. A blocker of 2 by 2 at column 3, row 4 reaches
    // to column 4, row 5, and its picture, two cells wide, is centred between them.
    const Engine::Vec2 high = field.GetCellWorldPos({order.From.Col + order.Width - 1, order.From.Row + order.Height - 1});
    const Engine::Vec2 size{Field::CellSize * static_cast<float>(order.Width),
                            Field::CellSize * static_cast<float>(order.Height)};
    return AddSprite(*board_, "Flying " + order.BlockerId, BlockerSprite(order.BlockerId), size, (low + high) * 0.5f,
                     BoardOrder::Flying)
        .Object();
}

// Fades a matched item out where it is, after its match delay and the cascade's wait. The result
// is the length of the fade alone, without the wait before it, and is the same for an item without
// a picture.
float LevelBoardView::HideItem(ItemHandle item, PositionInfo) {
    if (Entry* entry = Find(item)) {
        MarkLeaving(*entry, Key(item));
        const float start = entry->matchDelay + timings_.CascadeWaitAfterCredits;
        entry->view.Fade(0, timings_.ItemHide)->SetDelay(start);
        Engine::Destroy(*entry->view.Root(), start + timings_.ItemHide);
    }
    return timings_.ItemHide;
}

void LevelBoardView::ShowGoalCount(int slot, int visibleCount, bool completed) {
    topPanel_.ShowGoalCount(slot, visibleCount, completed);
}

// The level's sounds are numbered as the game's sound events.
void LevelBoardView::PlaySound(LevelSound sound) { Quenzal::Sound::Play(static_cast<Quenzal::Sound::AudioEvent>(sound)); }

void LevelBoardView::PreloadSound(LevelSound sound) {
    // Uses the same cast as PlaySound, so both enums have to keep the same numbers for the
    // prepared sound to be the one played.
    Quenzal::Sound::Caching(static_cast<Quenzal::Sound::AudioEvent>(sound));
}

void LevelBoardView::ShowMoves(int value, bool unlimited) { topPanel_.ShowMoves(value, unlimited); }
void LevelBoardView::ShowMovesWarning(bool on) { topPanel_.ShowMovesWarning(on); }

float LevelBoardView::ShowStartupBanner() {
    banners_.ShowStartup(timings_.StartupBanner);
    // The same time the banner is laid out for, so a caller can wait by it.
    return timings_.StartupBanner;
}

void LevelBoardView::SkipStartupBanner() { banners_.SkipStartup(); }

float LevelBoardView::ShowNoMovesBanner() {
    banners_.ShowNoMoves(timings_.NoMovesBanner);
    return timings_.NoMovesBanner;
}

float LevelBoardView::ShowFinalOverlay() {
    banners_.ShowFinal(timings_.FinalOverlayIn);
    return timings_.FinalOverlayIn;
}

void LevelBoardView::ShowTapToSkip() { banners_.ShowTapToSkip(); }
void LevelBoardView::HideFinalOverlay() { banners_.HideFinal(); }
void LevelBoardView::ShowMoneyPanel() { topPanel_.ShowMoneyPanel(); }
void LevelBoardView::ShowGoalsPanel() { topPanel_.ShowGoalsPanel(); }

void LevelBoardView::AnimateFakeGoldChange(int change) {
    const auto* balance = State::BalanceController::Instance();
    // The panel counts to the balance plus the change, while the balance itself stays untouched:
    // 500 with a change of 50 shows 550. Without a balance controller it counts from 0.
    topPanel_.AnimateGoldTo((balance ? balance->GetHardCurrency() : 0) + change);
}

void LevelBoardView::ShowSelectionFrame(PositionInfo pos) {
    auto* frame = selection_.Get();
    if (frame == nullptr || model_ == nullptr) return;
    // The frame is the board's child, so a position in board coordinates keeps it on its cell
    // through a pan.
    frame->SetLocalPosition(At(CellPos(pos)));
    frame->SetActive(true);
}

void LevelBoardView::HideSelectionFrame() {
    if (auto* frame = selection_.Get()) frame->SetActive(false);
}

// Enlarges the item and changes its face's idle; ShowPlainLook undoes both, so the two belong in
// pairs.
void LevelBoardView::ShowSelectedLook(ItemHandle item) {
    Entry* entry = Find(item);
    if (entry == nullptr) return;
    entry->view.Root()->SetLocalScale({kSelectedScale, kSelectedScale, 1});
    if (ItemFace* face = entry->view.Face()) face->StartOpenEyesIdle();
}

void LevelBoardView::ShowPlainLook(ItemHandle item) {
    Entry* entry = Find(item);
    if (entry == nullptr) return;
    entry->view.Root()->SetLocalScale({1, 1, 1});
    if (ItemFace* face = entry->view.Face()) face->StartIdle(0);
}

// Tap, swap and missed tap share the cell's impact flash; the swap's direction plays no part.
void LevelBoardView::ShowTapFx(PositionInfo pos) { cells_.ShowImpactFx(pos); }
void LevelBoardView::ShowSwapFx(PositionInfo pos, Direction) { cells_.ShowImpactFx(pos); }
void LevelBoardView::PlayMissTap(PositionInfo pos) { cells_.ShowImpactFx(pos); }

void LevelBoardView::PlayNoMatch(ItemHandle item) {
    Entry* entry = Find(item);
    if (entry == nullptr) return;
    Engine::Tweens::ShakePosition(*entry->view.Root(), 0.3f);
    if (ItemFace* face = entry->view.Face()) face->PlayMissTap();
}

void LevelBoardView::PlayMissSwap(ItemHandle one, PositionInfo oneCell, ItemHandle two, PositionInfo twoCell,
                                  const ItemMotion::MissSwapTimeline& timeline) {
    // Slides one item into the other's cell and back: out from 0 for Slide, back from ReturnAt for
    // Slide. The spring is off from the start until Total.
    const auto bounce = [&](ItemHandle item, PositionInfo home, PositionInfo away) {
        Entry* entry = Find(item);
        if (entry == nullptr) return;
        Engine::GameObject& root = *entry->view.Root();
        Engine::Tweens::Kill(root, true);
        entry->view.SetSpringEnabled(false);
        auto sequence = Engine::Tweens::NewSequence();
        sequence->SetTarget(root);
        sequence->Insert(0, Engine::Tweens::LocalMove(root, At(CellPos(away)), timeline.Slide));
        sequence->Insert(timeline.ReturnAt, Engine::Tweens::LocalMove(root, At(CellPos(home)), timeline.Slide));
        // The view is copied, because the map's entry may be erased before the callback runs.
        ItemView view = entry->view;
        sequence->InsertCallback(timeline.Total, [view]() mutable { view.SetSpringEnabled(true); });
    };
    // Each call swaps home and away, so the two items cross on the way out and again on the way
    // back.
    bounce(one, oneCell, twoCell);
    bounce(two, twoCell, oneCell);
}

void LevelBoardView::PushItem(ItemHandle item, Engine::Vec2 force, float delay) {
    if (Entry* entry = Find(item)) entry->view.Push(force, delay);
}

void LevelBoardView::RaisePowerup(ItemHandle item) {
    // One above the order of the effect pictures, so those are drawn beneath the powerup.
    if (Entry* entry = Find(item)) entry->view.SetSortingOrder(BoardOrder::Effect + 1);
}

// Plays a powerup's use in two parts: what happens to its own picture, and what happens on the
// board. The second part does not need the picture, so waves, rays, sound and flashes play even if
// the item has none.
void LevelBoardView::PlayPowerupApply(ItemHandle item, PowerupKind kind, PositionInfo from,
                                      std::span<const PositionInfo> region, float duration) {
    if (model_ == nullptr) return;
    // The picture's tweens get at least 0.05 s, while the impact keeps to the given duration. With
    // a duration of 0 the impact is due at once and the swell still runs its 0.05 s.
    const float seconds = std::max(duration, 0.05f);
    // A bat flies to the region's first cell, or to its own cell if the region is empty.
    const PositionInfo target = region.empty() ? from : region.front();
    if (Entry* entry = Find(item)) {
        // The model may remove the item while its picture still plays; the mark keeps it until the
        // destroy below.
        MarkLeaving(*entry, Key(item));
        Engine::GameObject& root = *entry->view.Root();
        Engine::Tweens::Kill(root, true);
        if (kind == PowerupKind::BAT) PlayBatFlight(*entry, from, target, seconds);
        else PlayItemSwell(*entry, seconds);
        Engine::Destroy(root, seconds);
    }
    if (kind == PowerupKind::BAT) ApplyWave(PowerupWaves::BatTakeOff(), from);
    if (kind == PowerupKind::LAMP) PlayLampRays(from, region);
    PlayPowerupImpact(kind, from, region, std::max(duration, 0.0f));
}

void LevelBoardView::PlayItemSwell(Entry& entry, float duration) {
    Engine::Tweens::Scale(*entry.view.Root(), kSwell, duration);
    entry.view.Fade(0, duration);
}

void LevelBoardView::PlayBatFlight(Entry& entry, PositionInfo from, PositionInfo target, float duration) {
    Engine::GameObject& bat = *entry.view.Root();
    // Taken from the world position, so it follows the side of the view the bat is on and not its
    // column. At x -1.2, and also at 0, it counts as coming from the left.
    const bool fromLeft = bat.Position().x <= 0;
    BatFlight::Fly(bat, BatFlight::Path(CellPos(from), CellPos(target), fromLeft), duration);
}

void LevelBoardView::PlayLampRays(PositionInfo from, std::span<const PositionInfo> region) {
    std::vector<Engine::Vec2> targets;
    targets.reserve(region.size());
    for (PositionInfo pos : region) targets.push_back(CellPos(pos));
    // The region is only a view of the caller's cells and may be gone when the lamp ends, 1.5 s
    // later. The copy keeps the targets' order and Draw makes one ray for each target in turn, so
    // a ray's index finds its cell here.
    const std::vector<PositionInfo> cells(region.begin(), region.end());
    LampRays::Play(*board_, CellPos(from), LampRays::Draw(targets, Engine::Tweens::CosmeticRandom()),
                   [this, cells](std::size_t ray) { ApplyWave(PowerupWaves::SingleHit(), cells[ray]); });
}

// As the impact lands: the bang, the force wave, and the cells flashing.
void LevelBoardView::PlayPowerupImpact(PowerupKind kind, PositionInfo from, std::span<const PositionInfo> region,
                                       float duration) {
    // Copied for the delayed impact, as the span need not outlive this call.
    const std::vector<PositionInfo> cells(region.begin(), region.end());
    // On the board's clock, so it goes with the board.
    Engine::Tweens::Delay(duration, [this, kind, cells, from] {
        // A kind may have no sound of its own.
        if (const auto sound = PowerupSounds::Of(kind)) Quenzal::Sound::Play(*sound);
        // A bat strikes the cell it flew to, its own if it had no target; the other kinds send
        // their wave out from where they stood.
        if (kind == PowerupKind::BAT) ApplyWave(PowerupWaves::SingleHit(), cells.empty() ? from : cells.front());
        else ApplyWave(PowerupWaves::Explosion(kind), from);
        for (const PositionInfo& pos : cells) cells_.ShowImpactFx(pos);
        cells_.ShowImpactFx(from);
    })->SetTarget(*board_);
}

void LevelBoardView::PlayComboBlast(PowerupsComboKind combo, PositionInfo center) {
    if (model_ == nullptr) return;
    for (const auto sound : PowerupSounds::OfCombo(combo)) Quenzal::Sound::Play(sound);
    ApplyWave(PowerupWaves::Combo(combo), center);
    FlashAround(center, 1);
}

// Lets the wave work out its pushes over the field, then hands them to the pictures with the delay
// of each cell. Items move only where the model allows a push and the picture is not leaving,
// since a leaving one is under its own effect. The blocker views get every push. The list is a
// member, so its memory serves wave after wave.
void LevelBoardView::ApplyWave(const ExplosionWave& wave, PositionInfo center) {
    if (model_ == nullptr) return;
    wave.ApplyOnField(center, model_->GetField(), pushes_);
    for (const CellPush& push : pushes_) {
        if (MatchForces::PushesItemAt(*model_, push.Pos))
            if (Entry* entry = Find(model_->ItemHandleAt(push.Pos)); entry && !entry->leaving)
                entry->view.Push(push.Force, push.Delay);
        blockerViews_.Push(push.Pos, push.Force, push.Delay);
    }
}

void LevelBoardView::GrowPlacedPowerup(ItemHandle item) {
    Entry* entry = Find(item);
    if (entry == nullptr) return;
    Engine::GameObject& root = *entry->view.Root();
    // Set to nothing first, so there is something to grow from. OutBack then carries the scale a
    // little beyond 1 before it settles.
    root.SetLocalScale({0, 0, 1});
    Engine::Tweens::Scale(root, 1.0f, kPlacedGrow)->SetEase(Engine::Ease::OutBack);
}

void LevelBoardView::SetItemShown(ItemHandle item, bool shown) {
    // Changes only the transparency: the picture and its entry stay, so a hidden item can still be
    // moved and shown again.
    if (Entry* entry = Find(item)) entry->view.SetAlpha(shown ? 1.0f : 0.0f);
}

void LevelBoardView::PutItemAt(ItemHandle item, PositionInfo cell) {
    if (Entry* entry = Find(item); entry && model_) entry->view.Teleport(CellPos(cell));
}

void LevelBoardView::GlideItem(ItemHandle item, PositionInfo to, float duration) {
    // Moves the picture alone; the model's cells are not touched.
    if (Entry* entry = Find(item); entry && model_)
        Engine::Tweens::LocalMove(*entry->view.Root(), At(CellPos(to)), duration);
}

// Covers a square and not a circle: radius 1 means 3 by 3 cells, the centre included. Near an edge
// it also asks for positions outside the field.
void LevelBoardView::FlashAround(PositionInfo center, int radius) {
    for (int dc = -radius; dc <= radius; ++dc)
        for (int dr = -radius; dr <= radius; ++dr) cells_.ShowImpactFx({center.Col + dc, center.Row + dr});
}

void LevelBoardView::FlySpark(Source source, PositionInfo cell, float duration) {
    auto* board = board_.Get();
    if (board == nullptr || model_ == nullptr) return;
    const Engine::GameObject* dial = dial_.Get();
    // A spark starts at the moves counter for that source. Any other source starts at the dial if
    // there is one, and otherwise at the place the panel gives for slot -1.
    const Engine::Vec2 from = source == Source::MovesCounter ? topPanel_.MovesScreenPos()
                              : dial != nullptr             ? Engine::Vec2{dial->Position().x, dial->Position().y}
                                                            : topPanel_.IconScreenPos(-1);
    auto& spark = AddSprite(*board, "Spark", "fx/spark", {0.3f, 0.3f}, {}, BoardOrder::Flying);
    // Placed only now, because the start is a screen point and the spark, a child of the board,
    // needs board coordinates.
    spark.Object().SetLocalPosition(BoardLocalOfScreen(from));
    Engine::Tweens::LocalMove(spark.Object(), At(CellPos(cell)), duration)->SetEase(Engine::Ease::InSine);
    Engine::Destroy(spark.Object(), duration);
}

void LevelBoardView::DropItem(ItemHandle item) {
    const auto found = items_.find(Key(item));
    // A leaving picture is left to finish; DropFinishedLeavers then removes it and puts the item
    // back on the watched list itself.
    if (found == items_.end() || found->second.leaving) return;
    Drop(Key(item));
    // Still resting in a cell, it gets a new picture.
    watched_.push_back(item);
}

}  // namespace Velmoran::Game::Match
