#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "match/flow/BoardView.h"
#include "match/flow/input/ITouchFeedback.h"
#include "match/model/LevelGoals.h"
#include "match/model/Timings.h"
#include "match/view/CellBlockerLook.h"
#include "match/view/CellBlockerViews.h"
#include "match/view/ExplosionWave.h"
#include "match/view/FieldCellsBuilder.h"
#include "match/view/ItemView.h"
#include "match/view/LevelBanners.h"
#include "match/view/LevelTopPanel.h"
#include "match/view/PortalsBuilder.h"
#include "match/view/PowerupEffects.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

class TouchesDetector;

// The level as the player sees it: the board's cells and items in the
// world, the top panel and banners on the screen, and the mouse or finger
// on the board. It plays what the flow tells it with tweens of the lengths
// the flow waits for, and answers the flow's durations from the same timing
// profile as the null view, so a level ends the same with or without it.
//
// It only reads the board. Its pictures of items are a cache by item
// handle, kept up with what changed rather than by a look at every item:
// each frame it takes the board's log of items made and destroyed, makes
// the pictures of new items once they rest in a cell (a placed powerup),
// drops those of items that are gone, and drops the pictures of items that
// flew into the goals or faded out once they are over. A frame at rest
// looks at no item.
class LevelBoardView final : public BoardView, public ITouchFeedback, public PowerupEffects {
public:
    using PositionInfo = State::Common::PositionInfo;

    // Makes the board's object with its gesture detector, and the camera,
    // under `scene` (an object of the level's scene, so they go with it);
    // the goals and the blockers are the level's and outlive the view.
    LevelBoardView(Engine::GameObject& scene, const LevelGoals& goals, const ICellBlockerLooks& blockers,
                   const Timings& timings = {});
    ~LevelBoardView() override;
    LevelBoardView(const LevelBoardView&) = delete;
    LevelBoardView& operator=(const LevelBoardView&) = delete;

    // Follows the board's items through the store's log of items made and
    // destroyed (the board's own store, which outlives the view); without
    // it only the flow's calls make and drop pictures.
    void FollowItems(ItemStore& items);
    // The board's object, where the touch surface and the items live.
    Engine::GameObject* BoardObject() const override { return board_.Get(); }
    // The board's gesture detector, on the board's object; null once the scene has gone.
    TouchesDetector* Detector() const;
    // For the level's other views: the screen object holding the panels, an
    // item's picture (null when it has none) and where a cell sits on the
    // board's object.
    Engine::GameObject* ScreenObject() const { return screen_.Get(); }
    Engine::GameObject* ItemObject(ItemHandle handle);
    ItemView* ItemPicture(ItemHandle handle);
    // The cells' tiles, with their hint glows, and the portals' views.
    FieldCellsBuilder& CellTiles() { return cells_; }
    const PortalsBuilder& Portals() const { return portals_; }
    Engine::Vec2 CellPosition(PositionInfo pos) const override { return CellPos(pos); }
    // What the pause button under the top panel's left end does.
    void SetBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    // The top panel's gold counter; null until the board is shown.
    Engine::GameObject* GoldCounterObject() const { return topPanel_.GoldIcon(); }
    // The win-streak dial, where its reward powerups fly from; null: the top panel.
    void SetDialObject(Engine::GameObject* dial) { dial_ = dial; }
    // Makes pictures for new items, drops those of gone ones, starts the
    // break of an item's blocker once its item left the cell, redraws the
    // cell blockers when they changed. Runs every frame.
    void Sync();

    // BoardView.
    void ShowBoard(const Board& board) override;
    void RefreshCell(PositionInfo pos) override;
    void FocusOnSublevel(int index, float duration) override;
    void ShowAllSublevels(int count, float stepDuration) override;
    void PlayItemPath(ItemHandle handle, const FieldItem& item, float stepDuration) override;
    void ApplyForcesForMatch(std::span<const PositionInfo> matched) override;
    void ShowImpactFx(PositionInfo pos) override;
    void ShowMatchFx(ItemHandle item, PositionInfo from, float delay) override;
    float FlyToGoal(const GoalFlightOrder& order) override;
    float HideItem(ItemHandle item, PositionInfo from) override;
    void ShowGoalCount(int slot, int visibleCount, bool completed) override;
    void ShowMoves(int value, bool unlimited) override;
    void ShowMovesWarning(bool on) override;
    void PlaySound(LevelSound sound) override;
    void PreloadSound(LevelSound sound) override;
    float ShowStartupBanner() override;
    void SkipStartupBanner() override;
    float ShowNoMovesBanner() override;
    float ShowFinalOverlay() override;
    void ShowTapToSkip() override;
    void HideFinalOverlay() override;
    void ShowMoneyPanel() override;
    void ShowGoalsPanel() override;
    void AnimateFakeGoldChange(int change) override;

    // ITouchFeedback.
    void ShowSelectionFrame(PositionInfo pos) override;
    void HideSelectionFrame() override;
    void ShowSelectedLook(ItemHandle item) override;
    void ShowPlainLook(ItemHandle item) override;
    void ShowTapFx(PositionInfo pos) override;
    void ShowSwapFx(PositionInfo pos, Direction dir) override;
    void PlayMissTap(PositionInfo pos) override;
    void PlayNoMatch(ItemHandle item) override;
    void PlayMissSwap(ItemHandle one, PositionInfo oneCell, ItemHandle two, PositionInfo twoCell,
                      const ItemMotion::MissSwapTimeline& timeline) override;
    void PushItem(ItemHandle item, Engine::Vec2 force, float delay) override;

    // PowerupEffects.
    void RaisePowerup(ItemHandle item) override;
    void PlayPowerupApply(ItemHandle item, PowerupKind kind, PositionInfo from, std::span<const PositionInfo> region,
                          float duration) override;
    void GrowPlacedPowerup(ItemHandle item) override;
    void SetItemShown(ItemHandle item, bool shown) override;
    void PutItemAt(ItemHandle item, PositionInfo cell) override;
    void GlideItem(ItemHandle item, PositionInfo to, float duration) override;
    void PlayComboBlast(PowerupsComboKind combo, PositionInfo center) override;
    void FlySpark(Source source, PositionInfo cell, float duration) override;
    void DropItem(ItemHandle item) override;

private:
    struct Entry {
        ItemView view;
        bool leaving = false;  // flying into the goals or fading out: no longer the board's
        float matchDelay = 0;
        // The blocker it carries, drawn on while its break plays.
        std::string blocker;
        ItemBlockerBreak blockerBreak = ItemBlockerBreak::None;
        bool blockerBreaking = false;
        // The kinds the looks were made for: a frame at rest builds no names.
        bool dressed = false;
        IdIndex bodyId = NoId;
        IdIndex blockerId = NoId;
        std::string body;
        int cell = -1;  // where a blocker's carrier was last seen
        bool carrierListed = false;
    };
    static uint64_t Key(ItemHandle handle) { return (static_cast<uint64_t>(handle.Index) << 32) | handle.Generation; }
    static ItemHandle HandleOf(uint64_t key) { return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)}; }

    void BuildCamera(Engine::GameObject& scene);
    void BuildTouchSurface();
    void BuildScreen();
    Entry* Find(ItemHandle handle);
    Entry& Ensure(ItemHandle handle, const FieldItem& item, Engine::Vec2 localPos);
    void Dress(Entry& entry, const FieldItem& item);
    void Drop(uint64_t key);
    // The entry goes into the goals or fades out: it is dropped once its picture is over.
    void MarkLeaving(Entry& entry, uint64_t key);
    // An item whose blocker breaks once the item leaves its cell is looked at every frame.
    void ListCarrier(Entry& entry, ItemHandle handle);
    void TakeItemChanges();
    void DropFinishedLeavers();
    void BreakCarriedBlockers();
    void PictureWatchedItems();
    Engine::GameObject& BlockerPicture(const GoalFlightOrder& order);
    Engine::Vec2 CellPos(PositionInfo pos) const;
    Engine::Vec3 BoardLocalOfScreen(Engine::Vec2 screen) const;
    Engine::Vec2 SublevelFocus(int index) const;
    void ShowFramedSublevel();
    // The wave's pushes on the items and cell blockers standing round `center`.
    void ApplyWave(const ExplosionWave& wave, PositionInfo center);
    void FlashAround(PositionInfo center, int radius);
    void PlayItemSwell(Entry& entry, float duration);
    // An item's blocker is hit for the last time once the item leaves its cell.
    void PlayItemBlockerBreak(Entry& entry);
    void PlayBatFlight(Entry& entry, PositionInfo from, PositionInfo target, float duration);
    void PlayLampRays(PositionInfo from, std::span<const PositionInfo> region);
    void PlayPowerupImpact(PowerupKind kind, PositionInfo from, std::span<const PositionInfo> region, float duration);

    const LevelGoals* goals_;
    const ICellBlockerLooks* blockers_;
    Timings timings_;
    const Board* model_ = nullptr;
    int framed_ = 0;  // the sublevel the board frames, or moves to
    Engine::Ref<Engine::GameObject> scene_, board_, camera_, screen_, selection_, dial_, backgrounds_;
    Engine::Ref<TouchesDetector> detector_;
    std::function<void()> backAction_;
    FieldCellsBuilder cells_;
    PortalsBuilder portals_;
    CellBlockerViews blockerViews_;
    LevelTopPanel topPanel_;
    LevelBanners banners_;
    std::unordered_map<uint64_t, Entry> items_;
    ItemStore* followed_ = nullptr;
    std::vector<ItemHandle> changes_;
    // Items still to get a picture once they rest in a cell.
    std::vector<ItemHandle> watched_;
    // Pictures flying into the goals or fading out.
    std::vector<uint64_t> leaving_;
    // Pictures whose item carries a blocker that breaks when the item leaves its cell.
    std::vector<uint64_t> carriers_;
    std::vector<std::pair<int, ItemHandle>> ready_;
    std::vector<CellPush> pushes_;
};

}  // namespace Velmoran::Game::Match
